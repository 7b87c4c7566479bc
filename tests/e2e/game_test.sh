#!/usr/bin/env bash
# The real game on a private Xvfb display, driven by xdotool as a player would:
# it starts and shows the main menu, refuses a second copy, refuses a screen
# below 800x600, and quits from the exit button.
#   game_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
passes=0
failures=0
ok() { echo "ok   $1"; passes=$((passes + 1)); }
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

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

# wait_exit PID SECONDS: true when the process has ended in time
wait_exit() {
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# click_at WINDOW X Y: a left click at a point of a window
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

work=$(mktemp -d)  # the game's working folder: saves and settings go here

# 1. A normal start on a large enough screen.
start_xvfb 1024x768 "$out/xvfb-main.log"
cd "$work"
"$game" >"$out/game.log" 2>&1 &
pid=$!
if menu=$(wait_window 'Футбольный клуб "Турвель"' 20); then
  ok "main menu shown"
  sleep 0.5
  import -window root "$out/main_menu.png"
  geometry=$(xdotool getwindowgeometry "$menu" | grep Geometry | awk '{print $2}')
  [ "$geometry" = "720x510" ] && ok "main menu is 720x510" || fail "main menu is $geometry"
else
  fail "main menu shown"
fi

# 2. A second copy ends by itself, leaving the first one running.
timeout 20 "$game" >"$out/second.log" 2>&1
code=$?
[ "$code" -eq 0 ] && ok "second copy ends at once" || fail "second copy exit code $code"
kill -0 "$pid" 2>/dev/null && ok "first copy still runs" || fail "first copy ended"

# 3. The exit button (bottom row, right) ends the program.
if [ -n "${menu:-}" ]; then
  click_at "$menu" 480 479
  wait_exit "$pid" 10 && ok "exit button ends the program" || fail "exit button ends the program"
fi
kill "$pid" 2>/dev/null
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null

# 4. A 640x480 screen: the message box, then the end of the program.
start_xvfb 640x480 "$out/xvfb-small.log"
"$game" >"$out/small.log" 2>&1 &
pid=$!
if box=$(wait_window '"ФК Турвель"' 20); then
  ok "small screen: message box shown"
  sleep 0.5
  import -window root "$out/small_screen.png"
  xdotool key --window "$box" Return
  wait_exit "$pid" 10 && ok "small screen: program ends after the box" || fail "small screen: program ends after the box"
else
  fail "small screen: message box shown"
fi
kill "$pid" 2>/dev/null

rm -rf "$work"
echo "game e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
