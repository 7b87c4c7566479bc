#!/usr/bin/env bash
# A screen minimised by a real window manager and restored does its opening
# work only once. The game runs on Xvfb under openbox; in the save screen a
# title is typed into slot 1 straight, and into slot 2 with the screen
# iconified (xdotool windowminimize) and brought back (windowactivate) half way.
# Both files must then hold the same game, title included: only the save time
# may differ.
#   minimise_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
command -v openbox >/dev/null || { echo "missing openbox (scripts/setup installs it)"; exit 1; }
source "$(dirname "$0")/driver.sh"

# wait_hidden ID SECONDS: true once the window is no longer viewable (iconified)
wait_hidden() {
  for _ in $(seq $(($2 * 10))); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsUnMapped\|IsUnviewable' && return 0
    sleep 0.1
  done
  return 1
}

work=$(mktemp -d)  # the game's working folder: saves and settings go here
start_xvfb 1024x768 "$out/xvfb-minimise.log"
openbox >"$out/openbox.log" 2>&1 &
wm_pid=$!
pid=""
trap 'kill "$wm_pid" "$pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
# The window manager runs once it names its check window on the root window (10 s at most).
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "FAIL window manager running"; exit 1; }
start_game "$work" "$out/game-minimise.log" "$game"

# save_into SLOT MINIMISE: opens the save screen from the main menu and types
# "Abcde" as the title of SLOT, iconifying and restoring the screen after "Ab"
# when MINIMISE is 1.
save_into() {
  open_slots "Сохранить игру" || { fail "save screen shown"; return; }
  click_named "$slots" "Ячейка $1"
  xdotool type --window "$slots" --delay 30 "Ab"
  if [ "$2" = 1 ]; then
    xdotool windowminimize --sync "$slots" 2>/dev/null
    wait_hidden "$slots" 5 && ok "save screen iconified by the window manager" || fail "save screen iconified"
    import -window root "$out/minimised.png"
    xdotool windowactivate --sync "$slots" 2>/dev/null
    slots=$(wait_window '^Сохранение и загрузка$' 5) && ok "save screen restored" || { fail "save screen restored"; return; }
    import -window root "$out/restored.png"
  fi
  xdotool type --window "$slots" --delay 30 "cde"
  press_return "$slots"
  saved_into "$work/Saves/$1.sav" Ab || { fail "slot $1 saved"; return; }
  # The window manager may give the restored options screen a new window.
  options=$(wait_window '^Настройка игры$' 5) || { fail "options screen back after saving"; return; }
  click_named "$options" Закрыть
  wait_gone "$options" 10 || fail "options screen closes after saving"
}

if menu=$(wait_menu 20); then
  save_into 1 0
  save_into 2 1
  one=$work/Saves/1.sav
  two=$work/Saves/2.sav
  if [ -s "$one" ] && [ -s "$two" ]; then
    grep -aq "Abcde" "$two" && ok "slot 2 holds the whole title typed around the minimising" \
      || fail "slot 2 title: $(strings "$two" | grep -m1 -a 'Ab\|cde')"
    # Bytes 578..608 (1-based) are the save time; nothing else may differ.
    others=$(cmp -l "$one" "$two" | awk '$1 < 578 || $1 > 608' | wc -l)
    [ "$others" -eq 0 ] && ok "both saves hold the same game" || fail "$others bytes differ besides the save time"
  else
    fail "both slots saved"
  fi
else
  fail "main menu shown"
fi

echo "minimise e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
