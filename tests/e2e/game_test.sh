#!/usr/bin/env bash
# The real game on a private Xvfb display, driven by xdotool as a player would:
# it starts and shows the main menu, sweeping the temporary file a killed save
# left (never a link of that shape), refuses a second copy on its folder
# whatever its runtime folder while a copy on another folder runs, saves into slot 1
# (past a link planted at a temporary name) and loads it back through the
# options screen, quits from the exit button; it starts with named pipes as a
# slot file and as Turvel.ini, reports a save beyond a file-size limit, starts
# and refuses a screen below 800x600.
#   game_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
source "$(dirname "$0")/driver.sh"

work=$(mktemp -d)  # the game's working folder: saves and settings go here

# 1. A normal start on a large enough screen. A killed save left its temporary
# file in Saves/; beside it stands a link of the same shape, planted.
mkdir -p "$work/Saves"
printf 'half a save' >"$work/Saves/~2.sav.k1lled.tmp"
echo "not the game's either" >"$work/kept.txt"
ln -s "$work/kept.txt" "$work/Saves/~3.sav.L1nked.tmp"
start_xvfb 1024x768 "$out/xvfb-main.log"
start_game "$work" "$out/game.log" "$game"
if menu=$(wait_menu 20); then
  ok "main menu shown"
  import -window root "$out/main_menu.png"
  geometry=$(xdotool getwindowgeometry "$menu" | grep Geometry | awk '{print $2}')
  [ "$geometry" = "720x510" ] && ok "main menu is 720x510" || fail "main menu is $geometry"
  [ ! -e "$work/Saves/~2.sav.k1lled.tmp" ] && ok "the killed save's temporary file is swept" ||
    fail "the killed save's temporary file is swept"
  [ -L "$work/Saves/~3.sav.L1nked.tmp" ] && [ -f "$work/kept.txt" ] && ok "the planted link is kept" ||
    fail "the planted link is kept"
  grep -q '~2.sav.k1lled.tmp' "$out/game.log" && ok "the sweep is told on stderr" || fail "the sweep is told on stderr"
  rm "$work/Saves/~3.sav.L1nked.tmp"
else
  fail "main menu shown"
fi

# 2. A second copy on the same folder ends by itself, leaving the first one
# running, whatever its runtime and temporary folders; a copy on another
# folder runs beside it (it holds that folder's lock).
second_runtime=$(mktemp -d)
for env in "XDG_RUNTIME_DIR=$out" "XDG_RUNTIME_DIR=$second_runtime" "-u XDG_RUNTIME_DIR TMPDIR=$second_runtime"; do
  # shellcheck disable=SC2086  # the assignments and options of env, one word each
  timeout 20 env $env "$game" >"$out/second.log" 2>&1
  code=$?
  [ "$code" -eq 0 ] && ok "second copy ($env) ends at once" || fail "second copy ($env) exit code $code"
  grep -q "another copy of the game is running" "$out/second.log" && ok "second copy ($env) says why" ||
    fail "second copy ($env) says why"
done
kill -0 "$pid" 2>/dev/null && ok "first copy still runs" || fail "first copy ended"
other_folder=$(mktemp -d)
XDG_RUNTIME_DIR=$second_runtime "$game" --folder "$other_folder" >"$out/other_folder.log" 2>&1 &
other=$!
held=1
for _ in $(seq 200); do  # up to 20 s for it to take its folder's lock
  if [ -e "$other_folder/Turvel.lock" ] && ! flock --nonblock "$other_folder/Turvel.lock" true; then held=0; break; fi
  kill -0 "$other" 2>/dev/null || break
  sleep 0.1
done
[ "$held" -eq 0 ] && ok "a copy on another folder runs" || fail "a copy on another folder runs"
kill "$other" 2>/dev/null
wait "$other" 2>/dev/null
rm -rf "$second_runtime" "$other_folder"

# 3. Options: save into slot 1; play a week; load slot 1 back.
save_link_is() {  # save_link_is COLOUR: the save item's letters on the options screen come to have that colour
  # shellcheck disable=SC2046  # "X Y WIDTH HEIGHT": four words
  wait_shot shot 10 area_has_colour $(display_rect "$options" "Сохранить игру") "$1"
}
# A link planted at the name a save once used for its temporary file.
mkdir -p "$work/Saves"
echo "not the game's" >"$work/outside.txt"
ln -s "$work/outside.txt" "$work/Saves/~1.tmp"
if [ -n "${menu:-}" ]; then
  click_named "$menu" "Настройка игры"
  if options=$(wait_window '^Настройка игры$' 10); then
    ok "options screen shown"
    shot options "$options"
    click_named "$options" "Сохранить игру"
    if slots=$(wait_window '^Сохранение и загрузка$' 10); then
      shot save_screen "$slots"
      click_named "$slots" "Ячейка 1"
      xdotool type --window "$slots" --delay 20 "Test save"
      press_return "$slots"
      saved_into "$work/Saves/1.sav" "Test save" && ok "saved into slot 1" || fail "saved into slot 1"
      if [ "$(cat "$work/outside.txt")" = "not the game's" ] && [ ! -L "$work/Saves/1.sav" ] &&
        grep -q "Test save" "$work/Saves/1.sav"; then
        ok "planted link: its target untouched, the slot holds the new image"
      else
        fail "planted link: its target untouched, the slot holds the new image"
      fi
    else
      fail "save screen shown"
    fi
    click_named "$options" Закрыть
    wait_gone "$options" 10 || fail "options screen closes"
  else
    fail "options screen shown"
  fi

  click_named "$menu" "Следующий тур"
  close_week_screens shots && ok "round 1: round-results screen shown and closed" || fail "round 1: round-results screen shown"
  click_named "$menu" "Настройка игры"
  if options=$(wait_window '^Настройка игры$' 10); then
    save_link_is 808080 && ok "round 2: saving not offered" || fail "round 2: saving not offered"
    click_named "$options" "Загрузить игру"
    if slots=$(wait_window '^Сохранение и загрузка$' 10); then
      shot load_screen "$slots"
      click_named "$slots" "Ячейка 1"
      save_link_is 0000FF && ok "slot 1 loaded: round 1 again" || fail "slot 1 loaded: round 1 again"
    else
      fail "load screen shown"
    fi
    click_named "$options" Закрыть
    wait_gone "$options" 10 || fail "options screen closes after the load"
  else
    fail "options screen shown after the week"
  fi
fi

# 4. The exit button ends the program.
if [ -n "${menu:-}" ]; then
  click_named "$menu" Выход
  wait_exit "$pid" 10 && ok "exit button ends the program" || fail "exit button ends the program"
fi
kill "$pid" 2>/dev/null

# start_in FOLDER LOG: starts the game in a working folder; sets pid and menu
start_in() {
  start_game "$1" "$2" "$game" || return 1
  menu=$(wait_window 'Футбольный клуб "Турвель"' 20)
}

# close_all: closes whatever message, the slot screen and the options screen
# with their "X", then presses the exit button; true when the program ended
close_all() {
  local id
  id=$(xdotool search --onlyvisible --name '^Ошибка$' 2>/dev/null | head -n 1)
  [ -n "$id" ] && { click_named "$id" Закрыть; wait_gone "$id" 10; }
  [ -n "${slots:-}" ] && { click_named "$slots" Закрыть; wait_gone "$slots" 10; }
  [ -n "${options:-}" ] && { click_named "$options" Закрыть; wait_gone "$options" 10; }
  click_named "$menu" Выход
  wait_exit "$pid" 10
}

# edit_colours SLOT: how many colours the inside of a slot's title edit has
# (1: empty): the edit within its frame of 5 pixels aside, 4 above and below.
edit_colours() {
  local x y width height
  read -r x y width height < <(display_rect "$slots" "Название игры в ячейке $1")
  import -window root "$out/shot.png"
  convert "$out/shot.png" -crop "$((width - 10))x$((height - 8))+$((x + 5))+$((y + 4))" -format %k info:
}

# 5. Named pipes as slot 2 and as the settings file: the main menu appears,
# slot 2 is listed empty and refused, and closing the options (which writes
# the settings) does not wait on the pipe.
pipes=$(mktemp -d)
mkdir "$pipes/Saves"
cp "$work/Saves/1.sav" "$pipes/Saves/1.sav"
mkfifo "$pipes/Saves/2.sav" "$pipes/Turvel.ini"
if start_in "$pipes" "$out/pipes.log"; then
  ok "pipes: main menu shown"
  if open_slots "Загрузить игру"; then
    import -window root "$out/pipes_load_screen.png"
    [ "$(edit_colours 1)" -gt 1 ] && [ "$(edit_colours 2)" -eq 1 ] && ok "pipes: slot 1 listed, slot 2 empty" ||
      fail "pipes: slot 1 listed, slot 2 empty"
    click_named "$slots" "Ячейка 2"
    wait_window '^Ошибка$' 10 >/dev/null && ok "pipes: loading slot 2 refused with a message" ||
      fail "pipes: loading slot 2 refused with a message"
  else
    fail "pipes: load screen shown"
  fi
  close_all && ok "pipes: options closed and the program ended" || fail "pipes: options closed and the program ended"
  [ -p "$pipes/Turvel.ini" ] && [ -p "$pipes/Saves/2.sav" ] && ok "pipes: both pipes left as they were" ||
    fail "pipes: both pipes left as they were"
else
  fail "pipes: main menu shown"
fi
kill "$pid" 2>/dev/null

# 6. A file-size limit below a save's size: the save shows its message and
# the game runs on, with the old slot whole and no temporary file left.
limited=$(mktemp -d)
mkdir "$limited/Saves"
cp "$work/Saves/1.sav" "$limited/Saves/1.sav"
start_game "$limited" "$out/limited.log" bash -c 'ulimit -f 20 && exec "$0"' "$game"
if menu=$(wait_window 'Футбольный клуб "Турвель"' 20) && open_slots "Сохранить игру"; then
  click_named "$slots" "Ячейка 1"
  xdotool type --window "$slots" --delay 20 "Too big"
  press_return "$slots"
  wait_window '^Ошибка$' 10 >/dev/null && ok "file-size limit: the save shows its message" ||
    fail "file-size limit: the save shows its message"
  kill -0 "$pid" 2>/dev/null && ok "file-size limit: the game runs on" || fail "file-size limit: the game runs on"
  cmp -s "$work/Saves/1.sav" "$limited/Saves/1.sav" && [ "$(ls -A "$limited/Saves")" = "1.sav" ] &&
    ok "file-size limit: old slot kept, no temporary file" || fail "file-size limit: old slot kept, no temporary file"
  close_all || fail "file-size limit: the program ended"
else
  fail "file-size limit: save screen shown"
fi
kill "$pid" 2>/dev/null

kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
cd "$out"
rm -rf "$pipes" "$limited"

# 8. A 640x480 screen: the message box, then the end of the program.
start_xvfb 640x480 "$out/xvfb-small.log"
start_game "$out" "$out/small.log" "$game"
if box=$(wait_window '"ФК Турвель"' 20); then
  ok "small screen: message box shown"
  # shellcheck disable=SC2046  # "X Y WIDTH HEIGHT": four words
  wait_shot small_screen 10 area_drawn $(window_rect "$box") || fail "small screen: message box drawn"
  press_return "$box"
  wait_exit "$pid" 10 && ok "small screen: program ends after the box" || fail "small screen: program ends after the box"
else
  fail "small screen: message box shown"
fi
kill "$pid" 2>/dev/null

rm -rf "$work"
echo "game e2e: $passes passed, $failures failed, $skips skipped"
[ "$failures" -eq 0 ]
