# Sourced by the end-to-end tests that drive the game with xdotool: counting
# the checks, finding, clicking and waiting for windows, screenshots and
# closing the windows a week raises. Screenshots go to the caller's $out.
passes=0
failures=0
skips=0
ok() { echo "ok   $1"; passes=$((passes + 1)); }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
# skip WHAT: a check this run could not make, and why
skip() { echo "skip $1"; skips=$((skips + 1)); }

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

# click_at WINDOW X Y: a left click at a point of a window, and a moment for the game to answer
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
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

# place TITLE NAME [ROW]: "X Y", the middle of control NAME on the screen
# titled TITLE, or of row ROW (from 0) when the control is a list
place() {
  awk -F '\t' -v title="$1" -v name="$2" -v row="${3:-}" '
    $1 == title && $2 == name {
      if (row == "") print int($3 + $5 / 2), int($4 + $6 / 2)
      else print int($3 + $5 / 2), int($4 + $7 * row + $7 / 2)
      found = 1
      exit
    }
    END { exit !found }' <<<"$places"
}

# display_rect WINDOW NAME: "X Y WIDTH HEIGHT", where control NAME of the
# window stands on the display
display_rect() {
  local title WINDOW X Y WIDTH HEIGHT SCREEN
  title=$(xdotool getwindowname "$1" 2>/dev/null)
  eval "$(xdotool getwindowgeometry --shell "$1")"
  awk -F '\t' -v title="$title" -v name="$2" -v left="$X" -v top="$Y" '
    $1 == title && $2 == name { print left + $3, top + $4, $5, $6; found = 1; exit }
    END { exit !found }' <<<"$places"
}

# click_named WINDOW NAME [ROW]: a click on control NAME of the window (on its
# row ROW when it is a list), found by the window's title
click_named() {
  local title point
  title=$(xdotool getwindowname "$1" 2>/dev/null)
  point=$(place "$title" "$2" "${3:-}") || { echo "no control \"$2\" on screen \"$title\"" >&2; return 1; }
  # shellcheck disable=SC2086  # "X Y": two words
  click_at "$1" $point
}

# open_slots ITEM: opens the options screen from the main menu $menu, then
# its item "Сохранить игру" or "Загрузить игру"; sets options and slots
open_slots() {
  slots=""
  click_named "$menu" "Настройка игры"
  options=$(wait_window '^Настройка игры$' 10) || return 1
  sleep 0.3
  click_named "$options" "$1"
  slots=$(wait_window '^Сохранение и загрузка$' 10) || return 1
  sleep 0.3
}

# press_return WINDOW: presses Return in a window that may close on the key
# press. xdotool's key release then meets no window and fails, which would
# leave Return held down in the server, repeating into whatever window comes
# next; so the key is released once more without a window.
press_return() {
  xdotool key --window "$1" Return 2>/dev/null
  xdotool keyup Return
}

# shot NAME: a screenshot of the whole display, kept as $out/NAME.png
shot() {
  sleep 0.4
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
    fi
    sleep 0.1
  done
  return "$round_seen"
}
