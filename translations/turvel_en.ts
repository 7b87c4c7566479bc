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
</TS>
