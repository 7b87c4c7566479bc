#!/usr/bin/env bash
# The real game read through the desktop's accessibility interface (AT-SPI)
# on a private Xvfb display and session bus: atspi_walk.py opens every screen
# reachable from the main menu by pressing the controls it finds by name, and
# fails on any control a player can click, pick from or type into that has
# no name. Match animation is on, so the live match's own screens are reached.
# It also reads the league table as a table (16 rows, its heads), a score of
# the results grid and the message screen's description.
# Screenshots of the screens walked stay in OUTPUT_DIR (listed in screens.txt).
#   accessibility_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/atspi_session.sh" "$@"
mkdir -p "$out"
rm -f "$out"/*.png "$out/screens.txt"
work=$(mktemp -d)     # the game's working folder: saves and settings go here
python=/usr/bin/python3  # the system's Python, which has the AT-SPI bindings

start_xvfb 1024x768 "$out/xvfb.log"

# The game starts after the registry answers, so it finds the bus at once.
wait_registry && ok "accessibility registry answers" || fail "accessibility registry answers"

write_settings "$work" yes
start_game "$work" "$out/game.log" "$game"

timeout 480 "$python" "$here/atspi_walk.py" "$pid" "$out" >"$out/walk.log" 2>&1
walk=$?
cat "$out/walk.log"
[ "$walk" -eq 0 ] && ok "every control of every screen walked has a name" ||
  fail "walk ended with status $walk (see FAIL lines above)"

# The walk reached the screens of every part of the game.
for title in 'Состав команды' 'Тренировочный процесс' 'Смена тактики команды' 'Финансовый отчет' 'Трансфер' \
  'Модернизация стадиона' 'Настройка игры' 'Сохранение и загрузка' 'О программе' 'Выберите свою команду' \
  'Игра' 'Статистика' 'Замена игроков' 'Игры текущего тура' 'Таблицы' 'Турнирная таблица' 'Результаты игр' \
  'Команда' 'Графики' 'Кубок' 'Информация' 'Календарь' 'Ошибка'; do
  grep -qx "screen $title" "$out/walk.log" && ok "walked: $title" || fail "walked: $title"
done

# What the screens read, besides their controls' names.
grep -q '^read Турнирная таблица: 16 rows, heads Номер Команда В Н П Мячи Очки' "$out/walk.log" &&
  ok "the league table reads as a table of 16 rows under its heads" || fail "the league table reads as a table"
grep -q '^read Результаты игр: .*: [0-9]*-[0-9]*$' "$out/walk.log" && ok "a score of the results grid is read" ||
  fail "a score of the results grid is read"
grep -q '^read Ошибка: description "..*"$' "$out/walk.log" && ok "the message screen's text is its description" ||
  fail "the message screen's text is its description"

wait_exit "$pid" 20 && ok "the game ends by its \"Выход\" pressed by name" || fail "the game ends by \"Выход\""
kill "$pid" 2>/dev/null
cd /
rm -rf "$work" "$runtime"
echo "accessibility e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
