<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ClubHistory</name>
    <message>
        <source>     финал</source>
        <translation>     Final</translation>
    </message>
    <message>
        <source>1/2 финала</source>
        <translation>Semi-finals</translation>
    </message>
    <message>
        <source>1/4 финала</source>
        <translation>Quarter-finals</translation>
    </message>
    <message>
        <source>1/8 финала</source>
        <translation>Last 16</translation>
    </message>
    <message>
        <source>1/16 финала</source>
        <translation>Last 32</translation>
    </message>
    <message>
        <source>Статистика выступлений команды %1</source>
        <translation>Season record of %1</translation>
    </message>
    <message>
        <source>Высшая</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Первая</source>
        <translation>First</translation>
    </message>
    <message>
        <source>График выступлений команды %1</source>
        <translation>League positions of %1</translation>
    </message>
    <message>
        <source>в %1 году</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Лига</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Кубок</source>
        <translation>Cup</translation>
    </message>
    <message>
        <source>Тур</source>
        <translation>Round</translation>
    </message>
</context>
<context>
    <name>Cup</name>
    <message>
        <source>1/16 финала</source>
        <translation>Last 32</translation>
    </message>
    <message>
        <source>1/8 финала</source>
        <translation>Last 16</translation>
    </message>
    <message>
        <source>1/4 финала</source>
        <translation>Quarter-finals</translation>
    </message>
    <message>
        <source>1/2 финала</source>
        <translation>Semi-finals</translation>
    </message>
    <message>
        <source>финал</source>
        <translation>Final</translation>
    </message>
</context>
<context>
    <name>CupBracket</name>
    <message>
        <source>1/16</source>
        <translation>Last 32</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>Last 16</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>Quarter-finals</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>Semi-finals</translation>
    </message>
    <message>
        <source>Финал</source>
        <translation>Final</translation>
    </message>
</context>
<context>
    <name>Finance</name>
    <message>
        <source>Продажа билетов</source>
        <translation>Ticket sales</translation>
    </message>
    <message>
        <source>Медицынский персонал</source>
        <translation>Medical staff</translation>
    </message>
    <message>
        <source>Торговые агенты</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Футболисты</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Модернизация стадиона</source>
        <translation>Stadium upgrades</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Увеличить количество мест (500 мест = 25000 $)</source>
        <translation>Add seats (500 seats = 25000 $)</translation>
    </message>
    <message>
        <source>Увеличить готовность поля (5% = 2500 $)</source>
        <translation>Improve the pitch (5% = 2500 $)</translation>
    </message>
    <message>
        <source>Текущее значение:</source>
        <translation>Current value:</translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>Использование: turvel [ПАРАМЕТР]...
Футбольный менеджер для одного игрока: выберите клуб одной из двух лиг
и ведите его в чемпионате и кубке с 2001 по 2011 год. Экраны игры на русском
языке или на английском, если его просит локаль.

Параметры:
  --folder ПАПКА  хранить сохранения (Saves/1.sav .. Saves/6.sav) и настройки
                  (Turvel.ini) в ПАПКЕ; если её нет, она создаётся
  --lang ЯЗЫК     язык экранов, какой бы ни была локаль: ru (русский)
                  или en (английский)
  --world ФАЙЛ    начинать новые игры в мире из ФАЙЛА: свои названия
                  клубов и имена игроков (см. turvel(6)); мир, который не
                  удалось прочитать, заменяется встроенным
  -h, --help      показать эту справку и выйти
  --version       показать версию и выйти

Без --lang язык выбирает первая заданная из переменных LANGUAGE, LC_ALL,
LC_MESSAGES и LANG: английский, если она называет en (например,
en_GB.UTF-8), и русский во всех остальных случаях.
Без --folder игра хранит сохранения и настройки в $XDG_DATA_HOME/turvel,
а если XDG_DATA_HOME не задана или не абсолютный путь, то в
~/.local/share/turvel; эта папка создаётся при первом запуске. Игра,
запущенная из папки сборки, хранит их в папке, из которой её запустили.
С одной папкой одновременно работает только одна копия игры; вторая
сразу завершается.
</source>
        <translation>Usage: turvel [OPTION]...
A football club manager for one player: pick a club of two leagues and a cup
and lead it from 2001 to 2011. The game&apos;s screens are in Russian, or in
English when the locale asks for English.

Options:
  --folder DIR  keep the saves (Saves/1.sav .. Saves/6.sav) and the settings
                (Turvel.ini) in DIR, made when missing
  --lang LANG   the screens&apos; language whatever the locale: ru (Russian)
                or en (English)
  --world FILE  start new games in the world of FILE: names of one&apos;s own
                for the clubs and players (see turvel(6)); a world that
                cannot be read gives way to the built-in one
  -h, --help    show this text and end
  --version     show the version and end

Without --lang the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
set picks the language: English when it names en (such as en_GB.UTF-8),
Russian in every other case.
Without --folder the game keeps them in $XDG_DATA_HOME/turvel, or in
~/.local/share/turvel when XDG_DATA_HOME is unset or not an absolute path;
that folder is made on the first start. A game run from its build folder
keeps them in the folder it is started from.
Only one copy of the game runs on one folder at a time; a second one
ends at once.
</translation>
    </message>
</context>
<context>
    <name>LeagueData</name>
    <message>
        <source>Вратарь</source>
        <translation>Goalkeeper</translation>
    </message>
    <message>
        <source>Защитник</source>
        <translation>Defender</translation>
    </message>
    <message>
        <source>Полузащитник</source>
        <translation>Midfielder</translation>
    </message>
    <message>
        <source>Нападающий</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Штурм</source>
        <translation>All-out attack</translation>
    </message>
    <message>
        <source>Атака</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>Крепость</source>
        <translation>Fortress</translation>
    </message>
</context>
<context>
    <name>LeagueRound</name>
    <message>
        <source>марта</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апреля</source>
        <translation>April</translation>
    </message>
    <message>
        <source>мая</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июня</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июля</source>
        <translation>July</translation>
    </message>
    <message>
        <source>августа</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентября</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октября</source>
        <translation>October</translation>
    </message>
    <message>
        <source>%1 %2 %3 года</source>
        <translation>%2 %1, %3</translation>
    </message>
</context>
<context>
    <name>LeagueViews</name>
    <message>
        <source>Высшая лига</source>
        <translation>Top League</translation>
    </message>
    <message>
        <source>Первая лига</source>
        <translation>First League</translation>
    </message>
    <message>
        <source>Кубок</source>
        <translation>Cup</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Игра в чемпионате</source>
        <translation>League match</translation>
    </message>
    <message>
        <source>Игра в кубке</source>
        <translation>Cup match</translation>
    </message>
    <message>
        <source>Календарь</source>
        <translation>Fixtures</translation>
    </message>
    <message>
        <source>%1-й год</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Результаты игр в Высшей лиге</source>
        <translation>Top League results</translation>
    </message>
    <message>
        <source>Результаты игр в Первой лиге</source>
        <translation>First League results</translation>
    </message>
    <message>
        <source>Календарь игр команды %1</source>
        <translation>Fixtures of %1</translation>
    </message>
    <message>
        <source>в %1 году</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 (д)</source>
        <translation>%1 (H)</translation>
    </message>
    <message>
        <source>%1 (г)</source>
        <translation>%1 (A)</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>В</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>D</translation>
    </message>
    <message>
        <source>П</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Мячи</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Результаты игр</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Тур</source>
        <translation>Rd</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Соперник</source>
        <translation>Opponent</translation>
    </message>
</context>
<context>
    <name>MatchController</name>
    <message>
        <source>Старт</source>
        <translation>Kick-off</translation>
    </message>
    <message>
        <source>Гол</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Штрафной</source>
        <translation>Free kick</translation>
    </message>
    <message>
        <source>Пенальти</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>Угловой</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>От ворот</source>
        <translation>Goal kick</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Extra time</translation>
    </message>
    <message>
        <source>Замена</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>Финиш</source>
        <translation>Full time</translation>
    </message>
</context>
<context>
    <name>MatchStatistics</name>
    <message>
        <source>Чемпионат России :  %1 тур</source>
        <translation>Russian League: Round %1</translation>
    </message>
    <message>
        <source>1/16 финала</source>
        <translation>Last 32</translation>
    </message>
    <message>
        <source>1/8 финала</source>
        <translation>Last 16</translation>
    </message>
    <message>
        <source>1/4 финала</source>
        <translation>Quarter-finals</translation>
    </message>
    <message>
        <source>1/2 финала</source>
        <translation>Semi-finals</translation>
    </message>
    <message>
        <source>финал</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Кубок России :  %1</source>
        <translation>Russian Cup: %1</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Голы</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>Пенальти</source>
        <translation>Penalties</translation>
    </message>
    <message>
        <source>Удары по воротам</source>
        <translation>Shots on goal</translation>
    </message>
    <message>
        <source>Штрафные</source>
        <translation>Free kicks</translation>
    </message>
    <message>
        <source>Угловые</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>Владение мячем (%)</source>
        <translation>Possession (%)</translation>
    </message>
    <message>
        <source>Тактика</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <source>Время матча (мин)</source>
        <translation>Match time (min)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>пропустит %1 игру.</source>
        <translation>will miss %1 game.</translation>
    </message>
    <message>
        <source>пропустит %1 игры.</source>
        <translation>will miss %1 games.</translation>
    </message>
    <message>
        <source>пропустит %1 игр.</source>
        <translation>will miss %1 games.</translation>
    </message>
    <message>
        <source>отравление</source>
        <translation>food poisoning</translation>
    </message>
    <message>
        <source>острое отравление</source>
        <translation>severe food poisoning</translation>
    </message>
    <message>
        <source>надрыв мышцы</source>
        <translation>torn muscle</translation>
    </message>
    <message>
        <source>травма колена</source>
        <translation>knee injury</translation>
    </message>
    <message>
        <source>вывих ступни</source>
        <translation>dislocated ankle</translation>
    </message>
    <message>
        <source>перелом ноги</source>
        <translation>broken leg</translation>
    </message>
    <message>
        <source>Диагноз: %1</source>
        <translation>Diagnosis: %1</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Нет основного состава.</source>
        <translation>No starting eleven.</translation>
    </message>
    <message>
        <source>Нет вратаря в основном</source>
        <translation>No goalkeeper in the</translation>
    </message>
    <message>
        <source>составе.</source>
        <translation>starting eleven.</translation>
    </message>
    <message>
        <source>В основном составе должно</source>
        <translation>The starting eleven may have</translation>
    </message>
    <message>
        <source>быть не более одного вратаря.</source>
        <translation>one goalkeeper at most.</translation>
    </message>
    <message>
        <source>Вратарь должен иметь</source>
        <translation>The goalkeeper must wear</translation>
    </message>
    <message>
        <source>первый номер.</source>
        <translation>number one.</translation>
    </message>
    <message>
        <source>Нельзя продать вратаря.</source>
        <translation>You cannot sell the goalkeeper.</translation>
    </message>
    <message>
        <source>Нет денег для покупки</source>
        <translation>Not enough money</translation>
    </message>
    <message>
        <source>футболиста.</source>
        <translation>to buy the player.</translation>
    </message>
    <message>
        <source>Команда уже полностью</source>
        <translation>The squad is</translation>
    </message>
    <message>
        <source>укомплектована. </source>
        <translation>already full. </translation>
    </message>
    <message>
        <source>В основном составе находится</source>
        <translation>An injured player is in</translation>
    </message>
    <message>
        <source>больной футболист.</source>
        <translation>the starting eleven.</translation>
    </message>
    <message>
        <source>Нет запасных игроков.</source>
        <translation>No substitutes left.</translation>
    </message>
    <message>
        <source>Невозможно загрузить игру.</source>
        <translation>The game cannot be loaded.</translation>
    </message>
    <message>
        <source>Невозможно сохранить игру.</source>
        <translation>The game cannot be saved.</translation>
    </message>
    <message>
        <source>Лимит продаж исчерпан.</source>
        <translation>No more sales this round.</translation>
    </message>
    <message>
        <source>Выберите футболиста</source>
        <translation>Choose a player</translation>
    </message>
    <message>
        <source>Выберите одного футболиста</source>
        <translation>Choose one player</translation>
    </message>
    <message>
        <source>Нет денег!</source>
        <translation>No money!</translation>
    </message>
    <message>
        <source>Кончилась наличность!</source>
        <translation>The cash has run out!</translation>
    </message>
    <message>
        <source>Вы УВОЛЕНЫ!</source>
        <translation>You are FIRED!</translation>
    </message>
    <message>
        <source>Ура! ФК &quot;%1&quot; -</source>
        <translation>Hooray! FC %1 -</translation>
    </message>
    <message>
        <source>ЧЕМПИОН!  Вы сделали это!</source>
        <translation>CHAMPIONS!  You did it!</translation>
    </message>
    <message>
        <source>Команда заняла последнее место</source>
        <translation>The team finished bottom</translation>
    </message>
    <message>
        <source>в Первой лиге.  Вы УВОЛЕНЫ!</source>
        <translation>of the First League.  You are FIRED!</translation>
    </message>
    <message>
        <source>Ура! ФК &quot;%1&quot;</source>
        <translation>Hooray! FC %1</translation>
    </message>
    <message>
        <source>выиграл Кубок России!</source>
        <translation>won the Russian Cup!</translation>
    </message>
    <message>
        <source>Игру транслировали по TV.</source>
        <translation>The match was shown on TV.</translation>
    </message>
    <message>
        <source>Выплачены премиальные %1 $.</source>
        <translation>A bonus of %1 $ was paid.</translation>
    </message>
    <message>
        <source>Выплаты со стороны спонсоров.</source>
        <translation>Sponsors pay up.</translation>
    </message>
    <message>
        <source>Команда получает %1 $.</source>
        <translation>The club receives %1 $.</translation>
    </message>
    <message>
        <source>В команду пришел новый тренер.</source>
        <translation>A new manager has arrived.</translation>
    </message>
    <message>
        <source>Игра закончена...</source>
        <translation>Game over...</translation>
    </message>
    <message>
        <source>За грубую игру команда</source>
        <translation>For rough play the club</translation>
    </message>
    <message>
        <source>оштрафована на  %1 $.</source>
        <translation>is fined %1 $.</translation>
    </message>
    <message>
        <source>Наймите врачей для больных.</source>
        <translation>Hire medical staff for the injured.</translation>
    </message>
    <message>
        <source>Снимите больных с тренировок.</source>
        <translation>Take the injured off training.</translation>
    </message>
    <message>
        <source>Врачи лечат больных.</source>
        <translation>The medical staff heals the injured.</translation>
    </message>
    <message>
        <source>Здоровых футболистов мало:</source>
        <translation>Too few fit players:</translation>
    </message>
    <message>
        <source>больные играют эту неделю.</source>
        <translation>the injured play this week.</translation>
    </message>
    <message>
        <source>Файл мира не прочитан.</source>
        <translation>The world file could not be read.</translation>
    </message>
    <message>
        <source>Клубы и игроки носят</source>
        <translation>Clubs and players keep</translation>
    </message>
    <message>
        <source>свои обычные имена.</source>
        <translation>their usual names.</translation>
    </message>
    <message>
        <source>Футболистов меньше 11:</source>
        <translation>Fewer than 11 players:</translation>
    </message>
    <message>
        <source>играет неполный состав.</source>
        <translation>a short team plays the week.</translation>
    </message>
    <message>
        <source>Купите новых футболистов.</source>
        <translation>Buy new players.</translation>
    </message>
</context>
<context>
    <name>PreMatchInfo</name>
    <message>
        <source>Высшая</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Первая</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Финал</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Чемпионат России :  </source>
        <translation>Russian League: </translation>
    </message>
    <message>
        <source>Чемпионат России :  %1 тур</source>
        <translation>Russian League: Round %1</translation>
    </message>
    <message>
        <source>Кубок России :  %1</source>
        <translation>Russian Cup: %1</translation>
    </message>
    <message>
        <source>Кубок России :  </source>
        <translation>Russian Cup: </translation>
    </message>
    <message>
        <source>Лига</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Место в лиге</source>
        <translation>League position</translation>
    </message>
    <message>
        <source>Вратари</source>
        <translation>Goalkeepers</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>Полузащита</source>
        <translation>Midfield</translation>
    </message>
    <message>
        <source>Атака</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Тактика</source>
        <translation>Tactics</translation>
    </message>
</context>
<context>
    <name>RoundScreenTexts</name>
    <message>
        <source>Игры %1 тура:</source>
        <translation>Round %1 matches:</translation>
    </message>
    <message>
        <source>Перейти к результатам игр в Первой лиге</source>
        <translation>Go to the First League results</translation>
    </message>
    <message>
        <source>Перейти к результатам игр в Высшей лиге</source>
        <translation>Go to the Top League results</translation>
    </message>
    <message>
        <source>Кубок России: %1</source>
        <translation>Russian Cup: %1</translation>
    </message>
</context>
<context>
    <name>SaveSlots</name>
    <message>
        <source>Сохранение игры</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>На диске нет места.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Диск открыт только для чтения.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Нет прав на доступ к файлу.</source>
        <translation>No permission to use the file.</translation>
    </message>
    <message>
        <source>Файл игры защищён от записи.</source>
        <translation>The game file is write-protected.</translation>
    </message>
    <message>
        <source>На месте файла игры ссылка.</source>
        <translation>A link stands in place of the game file.</translation>
    </message>
    <message>
        <source>На месте файла игры папка.</source>
        <translation>A folder stands in place of the game file.</translation>
    </message>
    <message>
        <source>На месте файла игры не файл.</source>
        <translation>Something that is no file stands there.</translation>
    </message>
    <message>
        <source>Файла игры нет.</source>
        <translation>There is no game file.</translation>
    </message>
    <message>
        <source>Saves — не папка.</source>
        <translation>Saves is not a folder.</translation>
    </message>
    <message>
        <source>Файл больше, чем позволено.</source>
        <translation>The file is larger than allowed.</translation>
    </message>
    <message>
        <source>Файл игры обрезан.</source>
        <translation>The game file is cut short.</translation>
    </message>
    <message>
        <source>Файл игры повреждён.</source>
        <translation>The game file is damaged.</translation>
    </message>
    <message>
        <source>Ошибка системы номер %1.</source>
        <translation>System error number %1.</translation>
    </message>
</context>
<context>
    <name>SellPlayer</name>
    <message>
        <source>Фамилия и имя: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Амплуа: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Амплуа:  %1</source>
        <translation>Position:  %1</translation>
    </message>
    <message>
        <source>Цена: %1 $</source>
        <translation>Price: %1 $</translation>
    </message>
</context>
<context>
    <name>SquadTable</name>
    <message>
        <source>Номер</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Имя и фамилия</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>С</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>У</source>
        <translation>Sh</translation>
    </message>
    <message>
        <source>О</source>
        <translation>Tk</translation>
    </message>
    <message>
        <source>В</source>
        <translation>Dr</translation>
    </message>
    <message>
        <source>И</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>М</source>
        <translation>Gls</translation>
    </message>
    <message>
        <source>А</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Пи</source>
        <translation>Inj</translation>
    </message>
    <message>
        <source> В</source>
        <translation>GK</translation>
    </message>
    <message>
        <source> З</source>
        <translation>DF</translation>
    </message>
    <message>
        <source> П</source>
        <translation>MF</translation>
    </message>
    <message>
        <source> А</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>г. %1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Нет тренировок</source>
        <translation>No training</translation>
    </message>
    <message>
        <source>Физика (скорость)</source>
        <translation>Fitness (speed)</translation>
    </message>
    <message>
        <source>Техника (удар)</source>
        <translation>Skill (shooting)</translation>
    </message>
    <message>
        <source>Техника (отбор)</source>
        <translation>Skill (tackling)</translation>
    </message>
    <message>
        <source>Техника (ведение)</source>
        <translation>Skill (dribbling)</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Наличные средства : %1 $</source>
        <translation>Cash: %1 $</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Игре негде хранить сохранения и настройки:
</source>
        <translation>The game has nowhere to keep its saves and settings:
</translation>
    </message>
</context>
<context>
    <name>turvel::ConfirmScreen</name>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>turvel::GameScreen</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>turvel::ScoreLines</name>
    <message>
        <source>Хозяева</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Тире</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Гости</source>
        <translation>Away team</translation>
    </message>
    <message>
        <source>Голы хозяев</source>
        <translation>Home goals</translation>
    </message>
    <message>
        <source>Голы гостей</source>
        <translation>Away goals</translation>
    </message>
</context>
<context>
    <name>turvel::SquadTableView</name>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Имя и фамилия</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Удар</source>
        <translation>Shooting</translation>
    </message>
    <message>
        <source>Отбор</source>
        <translation>Tackling</translation>
    </message>
    <message>
        <source>Ведение</source>
        <translation>Dribbling</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Мячи</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>Амплуа</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Пропуск игр по травме</source>
        <translation>Games out injured</translation>
    </message>
</context>
<context>
    <name>turvel::TfmAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&quot;ФК Турвель&quot;</source>
        <translation>FC Turvel</translation>
    </message>
    <message>
        <source>Менеджер по футболу</source>
        <translation>Football manager</translation>
    </message>
    <message>
        <source>Чемпионат России по футболу в высшей и первой лигах!</source>
        <translation>The Russian championship, Top and First Leagues!</translation>
    </message>
    <message>
        <source>Кубок России!</source>
        <translation>The Russian Cup!</translation>
    </message>
    <message>
        <source>Анимация матчей!</source>
        <translation>Animated matches!</translation>
    </message>
    <message>
        <source>Оригинальные саунд-треки!</source>
        <translation>Original soundtracks!</translation>
    </message>
    <message>
        <source>Версия 1.90b от 4 сентября 2001 года</source>
        <translation>Version 1.90b of 4 September 2001</translation>
    </message>
</context>
<context>
    <name>turvel::TfmCalendar</name>
    <message>
        <source>Календарь</source>
        <translation>Fixtures</translation>
    </message>
    <message>
        <source>Туры 1-15</source>
        <translation>Rounds 1-15</translation>
    </message>
    <message>
        <source>Туры 16-30</source>
        <translation>Rounds 16-30</translation>
    </message>
</context>
<context>
    <name>turvel::TfmChange</name>
    <message>
        <source>Замена игроков</source>
        <translation>Substitutions</translation>
    </message>
    <message>
        <source>Игроки на поле</source>
        <translation>Players on the pitch</translation>
    </message>
    <message>
        <source>Запасные</source>
        <translation>Substitutes</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Substitute</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>turvel::TfmError</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>turvel::TfmFieldModernization</name>
    <message>
        <source>Модернизация стадиона</source>
        <translation>Stadium upgrades</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>turvel::TfmFinance</name>
    <message>
        <source>Финансовый отчет</source>
        <translation>Finance report</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Приход</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Баланс:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>Наличные средства :</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <source>Наличные средства: %1</source>
        <translation>Cash: %1</translation>
    </message>
    <message>
        <source>%1: %2 $. Баланс: %3</source>
        <translation>%1: %2 $. Balance: %3</translation>
    </message>
</context>
<context>
    <name>turvel::TfmGamePlay</name>
    <message>
        <source>Игры текущего тура</source>
        <translation>This round&apos;s matches</translation>
    </message>
    <message>
        <source>Перейти к результатам игр в другой лиге</source>
        <translation>Go to the results of the other division</translation>
    </message>
    <message>
        <source>Ваш матч: %1 %2 : %3 %4</source>
        <translation>Your match: %1 %2 : %3 %4</translation>
    </message>
</context>
<context>
    <name>turvel::TfmGames</name>
    <message>
        <source>Результаты игр</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>turvel::TfmGraphMonitor</name>
    <message>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
</context>
<context>
    <name>turvel::TfmInfo</name>
    <message>
        <source>Хозяин</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Первая</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Гость</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Match preview</translation>
    </message>
</context>
<context>
    <name>turvel::TfmKubok</name>
    <message>
        <source>Кубок</source>
        <translation>Cup</translation>
    </message>
    <message>
        <source>Стадия кубка %1</source>
        <translation>Cup round %1</translation>
    </message>
</context>
<context>
    <name>turvel::TfmKubokPlay</name>
    <message>
        <source>Кубок России</source>
        <translation>Russian Cup</translation>
    </message>
</context>
<context>
    <name>turvel::TfmOptions</name>
    <message>
        <source>Загрузить игру</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Анимация матчей</source>
        <translation>Match animation</translation>
    </message>
    <message>
        <source>Звук.эффекты</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>Фоновая музыка</source>
        <translation>Background music</translation>
    </message>
    <message>
        <source>Настройка игры</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>Выбрать команду</source>
        <translation>Choose a club</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске игры.
The language changes at the next start.</source>
        <translation>The language changes at the next start.
Язык сменится при следующем запуске игры.</translation>
    </message>
    <message>
        <source>встроенный</source>
        <translation>built-in</translation>
    </message>
    <message>
        <source>Мир: %1</source>
        <translation>World: %1</translation>
    </message>
    <message>
        <source>Язык: %1</source>
        <translation>Language: %1</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Начать новую игру?</source>
        <translation>Start a new game?</translation>
    </message>
    <message>
        <source>Несохранённая игра будет потеряна.</source>
        <translation>The unsaved game will be lost.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>turvel::TfmPlayersTrain</name>
    <message>
        <source>Тренировочный процесс</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>выбрано</source>
        <translation>chosen</translation>
    </message>
</context>
<context>
    <name>turvel::TfmResultsSeason</name>
    <message>
        <source>Итоги сезона</source>
        <translation>Season review</translation>
    </message>
    <message>
        <source>Сезон закончен</source>
        <translation>The season is over</translation>
    </message>
    <message>
        <source>Высшая лига</source>
        <translation>Top League</translation>
    </message>
    <message>
        <source>Первая лига</source>
        <translation>First League</translation>
    </message>
    <message>
        <source>Лидеры</source>
        <translation>Leaders</translation>
    </message>
    <message>
        <source>Аутсайдеры</source>
        <translation>Bottom clubs</translation>
    </message>
    <message>
        <source>Кубок России</source>
        <translation>Russian Cup</translation>
    </message>
    <message>
        <source>Начать новый сезон</source>
        <translation>Start a new season</translation>
    </message>
</context>
<context>
    <name>turvel::TfmSaveLoad</name>
    <message>
        <source>Сохранение и загрузка</source>
        <translation>Save and load</translation>
    </message>
    <message>
        <source>Ячейка %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Название игры в ячейке %1</source>
        <translation>Name of the game in slot %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>без названия</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Игра загружена</source>
        <translation>Game loaded</translation>
    </message>
    <message>
        <source>Игра сохранена</source>
        <translation>Game saved</translation>
    </message>
</context>
<context>
    <name>turvel::TfmSelectTable</name>
    <message>
        <source>Таблицы</source>
        <translation>Tables</translation>
    </message>
</context>
<context>
    <name>turvel::TfmSelectTactic</name>
    <message>
        <source>Смена тактики команды</source>
        <translation>Change tactics</translation>
    </message>
    <message>
        <source>Тактика: </source>
        <translation>Tactic: </translation>
    </message>
    <message>
        <source>Расстановка игроков</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Расстановка игроков: %1</source>
        <translation>Formation: %1</translation>
    </message>
    <message>
        <source>Текущая тактика: %1</source>
        <translation>Current tactic: %1</translation>
    </message>
    <message>
        <source>текущая</source>
        <translation>current</translation>
    </message>
    <message>
        <source>Выбрана тактика: %1</source>
        <translation>Tactic chosen: %1</translation>
    </message>
</context>
<context>
    <name>turvel::TfmSelectTeam</name>
    <message>
        <source>Выберите свою команду</source>
        <translation>Choose your club</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Взять</source>
        <translation>Take charge</translation>
    </message>
    <message>
        <source>Ваша команда: %1</source>
        <translation>Your club: %1</translation>
    </message>
    <message>
        <source>Новая игра за команду %1</source>
        <translation>New game with %1</translation>
    </message>
</context>
<context>
    <name>turvel::TfmSellPlayer</name>
    <message>
        <source>Продажа футболиста</source>
        <translation>Sell a player</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Bid</translation>
    </message>
    <message>
        <source>Продать</source>
        <translation>Sell</translation>
    </message>
</context>
<context>
    <name>turvel::TfmSplash</name>
    <message>
        <source>&quot;ФК Турвель&quot;</source>
        <translation>FC Turvel</translation>
    </message>
    <message>
        <source>Версия 1.90b от 4 сентября 2001 года</source>
        <translation>Version 1.90b of 4 September 2001</translation>
    </message>
</context>
<context>
    <name>turvel::TfmSt</name>
    <message>
        <source>Статистика</source>
        <translation>Club history</translation>
    </message>
    <message>
        <source>График %1 года</source>
        <translation>Chart of %1</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Чемпион</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Обладатель кубка</source>
        <translation>Cup winners</translation>
    </message>
</context>
<context>
    <name>turvel::TfmStatistics</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Статистика матча</source>
        <translation>Match statistics</translation>
    </message>
    <message>
        <source>Тактика</source>
        <translation>Tactics</translation>
    </message>
</context>
<context>
    <name>turvel::TfmTables</name>
    <message>
        <source>Турнирная таблица</source>
        <translation>League table</translation>
    </message>
</context>
<context>
    <name>turvel::TfmTeam</name>
    <message>
        <source>Тренинг</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Замена</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Тактика</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <source>Продажа</source>
        <translation>Sell</translation>
    </message>
    <message>
        <source>Вратарь :</source>
        <translation>Goalkeeper:</translation>
    </message>
    <message>
        <source>Защита :</source>
        <translation>Defence:</translation>
    </message>
    <message>
        <source>Полузащита :</source>
        <translation>Midfield:</translation>
    </message>
    <message>
        <source>Атака :</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <source>Состав команды</source>
        <translation>Squad</translation>
    </message>
    <message>
        <source>Тактика :</source>
        <translation>Tactics:</translation>
    </message>
</context>
<context>
    <name>turvel::TfmTeamInfo</name>
    <message>
        <source>Вратарь :</source>
        <translation>Goalkeeper:</translation>
    </message>
    <message>
        <source>Защита :</source>
        <translation>Defence:</translation>
    </message>
    <message>
        <source>Полузащита :</source>
        <translation>Midfield:</translation>
    </message>
    <message>
        <source>Атака :</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Тактика :</source>
        <translation>Tactics:</translation>
    </message>
    <message>
        <source>Игроки команды</source>
        <translation>The club&apos;s players</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Календарь</source>
        <translation>Fixtures</translation>
    </message>
</context>
<context>
    <name>turvel::TfmTransfer</name>
    <message>
        <source>Имя и фамилия</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>А</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Тр</source>
        <translation>Inj</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Трансфер</source>
        <translation>Transfers</translation>
    </message>
    <message>
        <source>Покупка футболистов</source>
        <translation>Buy players</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Купить</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Амплуа</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Пропуск игр по травме</source>
        <translation>Games out injured</translation>
    </message>
</context>
<context>
    <name>turvel::TfmTurvel</name>
    <message>
        <source>Состав команды</source>
        <translation>Squad</translation>
    </message>
    <message>
        <source>Финансовый отчет</source>
        <translation>Finance report</translation>
    </message>
    <message>
        <source>Настройка игры</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>Следующий тур</source>
        <translation>Next round</translation>
    </message>
    <message>
        <source>Таблицы</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Футбольный клуб &quot;Турвель&quot;</source>
        <translation>Football Club Turvel</translation>
    </message>
    <message>
        <source>Минимальное разрешение экрана монитора 800x600.</source>
        <translation>The game needs a screen of at least 800x600.</translation>
    </message>
    <message>
        <source>&quot;ФК Турвель&quot;</source>
        <translation>FC Turvel</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>turvel::TfmVisual2</name>
    <message>
        <source>Игра</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Замены</source>
        <translation>Substitutions</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>%1 %2 - %3 %4, %5</source>
        <translation>%1 %2 - %3 %4, %5</translation>
    </message>
    <message>
        <source>%1 %2 : %3 %4</source>
        <translation>%1 %2 : %3 %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Старт. %1</source>
        <translation>Kick-off. %1</translation>
    </message>
    <message>
        <source>Гол. %1</source>
        <translation>Goal. %1</translation>
    </message>
    <message>
        <source>Гол: %1. %2</source>
        <translation>Goal: %1. %2</translation>
    </message>
    <message>
        <source>Замена: %1 вместо %2</source>
        <translation>Substitution: %1 for %2</translation>
    </message>
    <message>
        <source>Замена</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>Дополнительное время. %1</source>
        <translation>Extra time. %1</translation>
    </message>
    <message>
        <source>Финиш. %1</source>
        <translation>Full time. %1</translation>
    </message>
</context>
</TS>
