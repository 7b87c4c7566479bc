#!/usr/bin/env bash
# The main menu played by keys alone on a private Xvfb display (xdotool key
# events, no clicks): the first Tab reaches "Состав команды" and shows its
# focus frame, Enter opens the squad screen, Escape closes it and gives the
# focus back to the button, so Enter opens the screen again; F7 ends the game.
# The squad button is found on the display by the place table (turvel_places,
# TURVEL_PLACES); each key is followed by a wait for what it shows.
#   keyboard_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
source "$(dirname "$0")/driver.sh"

work=$(mktemp -d)  # the game's working folder: settings go here
start_xvfb 1024x768 "$out/xvfb-keyboard.log"
pid=""
trap 'kill "$pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
start_game "$work" "$out/game-keyboard.log" "$game"

# key WINDOW KEY...: keys typed on the keyboard into a window made active
# first, as a window manager makes the window that shows up (the game takes
# keys in its active window). Typed, not sent to the window: a key whose
# press closes the window still has its release.
key() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key "$@" 2>/dev/null
}

if menu=$(wait_window 'Футбольный клуб "Турвель"' 20); then
  ok "main menu shown"
  squad_button=$(display_rect "$menu" "Состав команды") || fail "the place table has \"Состав команды\""
  wait_shot keyboard_before 10 area_drawn $squad_button || fail "the squad button is drawn"
  area_has_colour "$out/keyboard_before.png" $squad_button FFFF00 &&
    fail "a focus frame before any key" || ok "no focus frame before any key"
  key "$menu" Tab
  wait_shot keyboard_tab 10 area_has_colour $squad_button FFFF00 &&
    ok "Tab frames \"Состав команды\"" || fail "Tab frames \"Состав команды\""
  for opening in first second; do
    key "$menu" Return
    if squad=$(wait_window '^Состав команды$' 10); then
      ok "Enter opens the squad screen ($opening time)"
      key "$squad" Escape
      wait_gone "$squad" 5 && ok "Escape closes the squad screen" || fail "Escape closes the squad screen"
    else
      fail "Enter opens the squad screen ($opening time)"
    fi
  done
  key "$menu" F7
  wait_exit "$pid" 10 && ok "F7 ends the game" || fail "F7 ends the game"
else
  fail "main menu shown"
fi

echo "keyboard e2e: $passes passed, $failures failed, $skips skipped"
[ "$failures" -eq 0 ]
