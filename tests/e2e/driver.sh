# Sourced by the end-to-end tests that drive the game with xdotool or read it
# through AT-SPI: counting the checks, writing the game's settings and
# starting it, finding, clicking and waiting for windows, screenshots and
# closing the windows a week raises. Screenshots go to the caller's $out.
passes=0
failures=0
skips=0
# The game speaks the locale's language: these tests know its windows and
# controls by their Russian names, so they ask for Russian whatever the
# machine's locale says (language_test.sh starts it in English on purpose).
export LANGUAGE=ru
ok() { echo "ok   $1"; passes=$((passes + 1)); }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
# skip WHAT: a check this run could not make, and why
skip() { echo "skip $1"; skips=$((skips + 1)); }

# write_settings FOLDER yes|no: the game's settings file in FOLDER, the
# match animation on (yes) or off (no, matches shown by their score alone),
# sound and music off
write_settings() {
  local animation=No
  [ "$2" = yes ] && animation=Yes
  printf '[Turvel]\r\n[Animation]\r\n%s\r\n[Sound]\r\nNo\r\n[Music]\r\nNo\r\n' "$animation" >"$1/Turvel.ini"
}

# start_game FOLDER LOG COMMAND...: the game started by COMMAND (the game's
# path and its arguments, or a command that runs it by exec, as env does) in
# FOLDER, its working folder, where the shell stays; its output in LOG. Sets
# pid to the game's process.
start_game() {
  cd "$1" || return 1
  "${@:3}" >"$2" 2>&1 &
  pid=$!
}

# read_game NAME SECONDS WHAT READER ARGUMENTS...: READER, a script run by
# the system's Python (which has the AT-SPI bindings) with the arguments,
# reads the game start_game started, for SECONDS at most; its output, shown
# indented, is kept in $out/NAME.read.log. Checks that it passed (WHAT says
# what it read), that the game then ended by itself and that it wrote nothing
# of its own to stderr (its log being $out/NAME.log).
read_game() {
  local name=$1 seconds=$2 what=$3 read
  shift 3
  timeout "$seconds" /usr/bin/python3 "$@" >"$out/$name.read.log" 2>&1
  read=$?
  sed "s/^/  /" "$out/$name.read.log"
  [ "$read" -eq 0 ] && ok "$name: $what" || fail "$name: $what"
  wait_exit "$pid" 20 && ok "$name: the game ends by its exit control" || fail "$name: the game ends by its exit control"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -q "^turvel:" "$out/$name.log" && fail "$name: the game complained: $(grep "^turvel:" "$out/$name.log")" ||
    ok "$name: nothing on stderr from the game"
}

# wait_window NAME SECONDS: the id of the first visible window whose name matches
wait_window() {
  for _ in $(seq $(($2 * 10))); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_menu SECONDS: the id of the main menu once it is visible and drawn on
# the display (a screenshot, kept as $out/menu_drawn.png, shows the face of
# its "Выход" button, found by the place table), when it takes clicks
wait_menu() {
  local menu
  menu=$(wait_window 'Футбольный клуб "Турвель"' "$1") || return 1
  wait_shot menu_drawn "$1" area_drawn $(display_rect "$menu" Выход) || return 1
  echo "$menu"
}

# wait_gone WINDOW SECONDS: true once WINDOW (a window id, or a name pattern)
# is no longer visible
wait_gone() {
  for _ in $(seq $(($2 * 10))); do
    if [[ $1 =~ ^[0-9]+$ ]]; then
      xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || return 0
    else
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    fi
    sleep 0.1
  done
  return 1
}

# wait_exit PID SECONDS: true when the process has ended in time
wait_exit() {
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# saved_into FILE TEXT: true once FILE is a whole game image that holds TEXT,
# a slot's title (a save writes a temporary file and renames it), 10 s at most
saved_into() {
  for _ in $(seq 100); do
    [ "$(stat -c %s "$1" 2>/dev/null)" = 33280 ] && grep -q "$2" "$1" && return 0
    sleep 0.1
  done
  return 1
}

# wait_registry: true once the accessibility registry answers on the session
# bus, asked through the system's Python, which has the AT-SPI bindings; a
# loaded machine may take a while, so it is tried for about a minute
wait_registry() {
  for _ in $(seq 30); do
    timeout 10 /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' >/dev/null 2>&1 &&
      return 0
    sleep 1
  done
  return 1
}

# click_at WINDOW X Y: a left click at a point of a window; the caller waits
# for the game's answer (a window shown or gone, a drawn state, a file)
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Where every control of every screen stands, printed by turvel_places (the
# test sets TURVEL_PLACES to it) from the screens themselves: one line per
# control, tab-separated: window title, control name, x, y, width, height and
# a list's row height, in the window's coordinates.
if [ -n "${TURVEL_PLACES:-}" ]; then
  places=$("$TURVEL_PLACES" 2>/dev/null) || { echo "FAIL turvel_places printed no places"; exit 1; }
else
  places=""
fi

# control_place TITLE NAME: "X Y WIDTH HEIGHT ROW_HEIGHT" of control NAME on
# the screen titled TITLE, in the screen's coordinates; false when there is none
control_place() {
  awk -F '\t' -v title="$1" -v name="$2" '
    $1 == title && $2 == name { print $3, $4, $5, $6, $7; found = 1; exit }
    END { exit !found }' <<<"$places"
}

# click_named WINDOW NAME [ROW]: a click on the middle of control NAME of the
# window (of its row ROW, from 0, when it is a list), found by the window's title
click_named() {
  local title x y width height row_height
  title=$(xdotool getwindowname "$1" 2>/dev/null)
  read -r x y width height row_height < <(control_place "$title" "$2") ||
    { echo "no control \"$2\" on screen \"$title\"" >&2; return 1; }
  if [ -n "${3:-}" ]; then
    y=$((y + row_height * $3))
    height=$row_height
  fi
  click_at "$1" $((x + width / 2)) $((y + height / 2))
}

# display_rect WINDOW NAME: "X Y WIDTH HEIGHT", where control NAME of the
# window stands on the display
display_rect() {
  local title x y width height WINDOW X Y WIDTH HEIGHT SCREEN
  title=$(xdotool getwindowname "$1" 2>/dev/null)
  read -r x y width height _ < <(control_place "$title" "$2") || return 1
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((X + x)) $((Y + y)) "$width" "$height"
}

# label_rect WINDOW PATTERN: "X Y WIDTH HEIGHT", where the first label of the
# window whose text matches the extended regular expression stands on the
# display (turvel_places prints the labels after the controls, by their text)
label_rect() {
  local title x y width height WINDOW X Y WIDTH HEIGHT SCREEN
  title=$(xdotool getwindowname "$1" 2>/dev/null)
  read -r x y width height < <(awk -F '\t' -v title="$title" -v pattern="$2" '
    $1 == title && $2 ~ pattern && $7 == 0 { print $3, $4, $5, $6; found = 1; exit }
    END { exit !found }' <<<"$places") || return 1
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((X + x)) $((Y + y)) "$width" "$height"
}

# window_rect WINDOW: "X Y WIDTH HEIGHT" of the window on the display
window_rect() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X" "$Y" "$WIDTH" "$HEIGHT"
}

# area_has_colour PICTURE X Y WIDTH HEIGHT RRGGBB: that colour is in the area
# of the picture file, e.g. 0000FF for the letters of a blue link
area_has_colour() {
  # grep reads it all: an early exit would fail the pipe under pipefail
  convert "$1" -crop "$4x$5+$2+$3" -format %c histogram:info:- | grep -i "#$6" >/dev/null
}

# area_drawn PICTURE X Y WIDTH HEIGHT: the area of the picture file holds
# more than one colour, as a control's face does once it is drawn
area_drawn() {
  local colours
  colours=$(convert "$1" -crop "$4x$5+$2+$3" +repage -format %k info: 2>/dev/null)
  [ "${colours:-0}" -gt 1 ]
}

# wait_shot NAME SECONDS TEST ARGUMENTS...: true once a screenshot of the
# display, kept as $out/NAME.png, passes TEST (area_has_colour, area_drawn)
# given with the picture and the arguments; taken again until SECONDS have
# passed. The way to see the game's answer to a key or a click on screen.
wait_shot() {
  local name=$1 deadline=$((SECONDS + $2))
  shift 2
  while :; do
    import -window root "$out/$name.png"
    "$1" "$out/$name.png" "${@:2}" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# open_slots ITEM: opens the options screen from the main menu $menu, then
# its item "Сохранить игру" or "Загрузить игру"; sets options and slots.
# True once the slot screen's first slot is drawn, when it takes clicks
open_slots() {
  slots=""
  click_named "$menu" "Настройка игры"
  options=$(wait_window '^Настройка игры$' 10) || return 1
  # shellcheck disable=SC2046  # "X Y WIDTH HEIGHT": four words
  wait_shot options_drawn 10 area_drawn $(display_rect "$options" "$1") || return 1
  click_named "$options" "$1"
  slots=$(wait_window '^Сохранение и загрузка$' 10) || return 1
  # shellcheck disable=SC2046
  wait_shot slots_drawn 10 area_drawn $(display_rect "$slots" "Ячейка 1")
}

# press_return WINDOW: presses Return in a window that may close on the key
# press. xdotool's key release then meets no window and fails, which would
# leave Return held down in the server, repeating into whatever window comes
# next; so the key is released once more without a window.
press_return() {
  xdotool key --window "$1" Return 2>/dev/null
  xdotool keyup Return
}

# shot NAME [WINDOW]: a screenshot of the whole display, kept as
# $out/NAME.png; given a window, taken once the face of its "Закрыть" button
# is drawn (10 s at most), as the window's first painting draws it all
shot() {
  if [ -n "${2:-}" ]; then
    # shellcheck disable=SC2046  # "X Y WIDTH HEIGHT": four words
    wait_shot "$1" 10 area_drawn $(display_rect "$2" Закрыть) && return 0
    echo "the window of $1 was not drawn in time" >&2
  fi
  import -window root "$out/$1.png"
}

# close_week_screens [shots]: closes the match window (it shows the quick
# score, as animation is off), the round-results and cup round screens and any
# message screens a week raised with their "X", as a player would (a key sent
# to a window that is closing lands elsewhere). With "shots" the first
# round-results screen and the match window are kept as round_results.png and
# match_window.png. True when the round-results screen was seen.
close_week_screens() {
  local round_seen=1
  for _ in $(seq 30); do
    local id name
    id=$(xdotool search --onlyvisible --name '^(Ошибка|Игра|Игры текущего тура|Кубок России)$' 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      name=$(xdotool getwindowname "$id" 2>/dev/null)
      if [ "$name" = "Игры текущего тура" ] && [ "$round_seen" -ne 0 ]; then
        round_seen=0
        [ "${1:-}" = shots ] && import -window root "$out/round_results.png"
      fi
      [ "$name" = "Игра" ] && [ "${1:-}" = shots ] && import -window root "$out/match_window.png"
      click_named "$id" Закрыть
      # gone before the next look, or a second click would land on what lies below
      wait_gone "$id" 5
    else
      sleep 0.1
    fi
  done
  return "$round_seen"
}
