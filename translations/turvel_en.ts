<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
  -h, --help      показать эту справку и выйти
  --version       показать версию и выйти

Без --lang язык выбирает первая заданная из переменных LANGUAGE, LC_ALL,
LC_MESSAGES и LANG: английский, если она называет en (например,
en_GB.UTF-8), и русский во всех остальных случаях.
Без --folder игра хранит сохранения и настройки в $XDG_DATA_HOME/turvel,
а если XDG_DATA_HOME не задана или не абсолютный путь, то в
~/.local/share/turvel; эта папка создаётся при первом запуске. Игра,
запущенная из папки сборки, хранит их в папке, из которой её запустили.
Одновременно работает только одна копия игры; вторая сразу завершается.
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
  -h, --help    show this text and end
  --version     show the version and end

Without --lang the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
set picks the language: English when it names en (such as en_GB.UTF-8),
Russian in every other case.
Without --folder the game keeps them in $XDG_DATA_HOME/turvel, or in
~/.local/share/turvel when XDG_DATA_HOME is unset or not an absolute path;
that folder is made on the first start. A game run from its build folder
keeps them in the folder it is started from.
Only one copy of the game runs at a time; a second one ends at once.
</translation>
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
        <translation>&quot;FC Turvel&quot;</translation>
    </message>
    <message>
        <source>Менеджер по футболу</source>
        <translation>Football manager</translation>
    </message>
    <message>
        <source>Чемпионат России по футболу в высшей и первой лигах!</source>
        <translation>The Russian championship, Top and First Divisions!</translation>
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
        <translation>Stadium improvements</translation>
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
</context>
<context>
    <name>turvel::TfmPlayersTrain</name>
    <message>
        <source>Тренировочный процесс</source>
        <translation>Training</translation>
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
        <translation>Top Division</translation>
    </message>
    <message>
        <source>Первая лига</source>
        <translation>First Division</translation>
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
        <translation>&quot;FC Turvel&quot;</translation>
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
    <message>
        <source>Команда на %1 месте</source>
        <translation>Club in position %1</translation>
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
        <translation>Football Club &quot;Turvel&quot;</translation>
    </message>
    <message>
        <source>Минимальное разрешение экрана монитора 800x600.</source>
        <translation>The game needs a screen of at least 800x600.</translation>
    </message>
    <message>
        <source>&quot;ФК Турвель&quot;</source>
        <translation>&quot;FC Turvel&quot;</translation>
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
</context>
</TS>
