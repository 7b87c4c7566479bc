#!/usr/bin/env bash
# The real game on a private Xvfb display, driven by xdotool as a player would:
# it starts and shows the main menu, refuses a second copy, saves into slot 1
# and loads it back through the options screen, quits from the exit button,
# and refuses a screen below 800x600.
#   game_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
source "$(dirname "$0")/player.sh"

# wait_exit PID SECONDS: true when the process has ended in time
wait_exit() {
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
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

# area_has_colour X Y WIDTH HEIGHT RRGGBB: that colour is in the area of the
# last screenshot, e.g. 0000FF for the letters of a blue link.
area_has_colour() {
  convert "$out/shot.png" -crop "$3x$4+$1+$2" -format %c histogram:info:- | grep -qi "#$5"
}

# close_week_screens: closes the match window (it shows the quick score, as
# animation is off), the round-results screen and any message screens a week
# raised with their "X", as a player would (a key sent to a window that
# is closing lands elsewhere); true when the round-results screen was seen.
close_week_screens() {
  local round_seen=1
  for _ in $(seq 30); do
    local id
    id=$(xdotool search --onlyvisible --name '^(Ошибка|Игра|Игры текущего тура)$' 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      if [ "$round_seen" -ne 0 ] && xdotool getwindowname "$id" | grep -q '^Игры текущего тура$'; then
        round_seen=0
        import -window root "$out/round_results.png"
      fi
      if xdotool getwindowname "$id" | grep -q '^Игра$'; then import -window root "$out/match_window.png"; fi
      click_at "$id" 583 392
    fi
    sleep 0.1
  done
  return "$round_seen"
}

# 3. Options: save into slot 1; play a week; load slot 1 back.
# The options screen is centred on 1024x768, so its corner is at 205,177;
# "Сохранить игру" stands at 60..240, 140..165 in it.
save_link_is() {  # save_link_is COLOUR: the save item's letters have that colour
  import -window root "$out/shot.png"
  area_has_colour 265 317 180 25 "$1"
}
if [ -n "${menu:-}" ]; then
  click_at "$menu" 480 423
  if options=$(wait_window '^Настройка игры$' 10); then
    ok "options screen shown"
    sleep 0.3
    import -window root "$out/options.png"
    click_at "$options" 100 152
    if slots=$(wait_window '^Сохранение и загрузка$' 10); then
      sleep 0.3
      click_at "$slots" 62 97
      xdotool type --window "$slots" --delay 20 "Test save"
      xdotool key --window "$slots" Return
      sleep 0.5
      [ "$(stat -c %s "$work/Saves/1.sav" 2>/dev/null)" = 33280 ] && ok "saved into slot 1" || fail "saved into slot 1"
    else
      fail "save screen shown"
    fi
    click_at "$options" 583 392
    sleep 0.3
  else
    fail "options screen shown"
  fi

  click_at "$menu" 240 479  # next round
  close_week_screens && ok "round 1: round-results screen shown and closed" || fail "round 1: round-results screen shown"
  click_at "$menu" 480 423
  if options=$(wait_window '^Настройка игры$' 10); then
    sleep 0.3
    save_link_is 808080 && ok "round 2: saving not offered" || fail "round 2: saving not offered"
    click_at "$options" 100 102
    if slots=$(wait_window '^Сохранение и загрузка$' 10); then
      sleep 0.3
      import -window root "$out/load_screen.png"
      click_at "$slots" 62 97
      sleep 0.5
      save_link_is 0000FF && ok "slot 1 loaded: round 1 again" || fail "slot 1 loaded: round 1 again"
    else
      fail "load screen shown"
    fi
    click_at "$options" 583 392
    sleep 0.3
  else
    fail "options screen shown after the week"
  fi
fi

# 4. The exit button (bottom row, right) ends the program.
if [ -n "${menu:-}" ]; then
  click_at "$menu" 480 479
  wait_exit "$pid" 10 && ok "exit button ends the program" || fail "exit button ends the program"
fi
kill "$pid" 2>/dev/null
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null

# 5. A 640x480 screen: the message box, then the end of the program.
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
