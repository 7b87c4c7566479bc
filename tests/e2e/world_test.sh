#!/usr/bin/env bash
# The real game given world files it cannot read, on Xvfb: a folder, a named
# pipe, a huge file, a link to a broken world and text that is not UTF-8. Each
# time it starts all the same, in the built-in world, shows the message screen
# ("Ошибка", the world file not read) over its main menu and lists the faults
# on stderr; it neither hangs nor crashes. A sound world starts without a word.
# Screenshots stay in OUTPUT_DIR.
#   world_test.sh path/to/turvel path/to/turvel-sim OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
sim=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
source "$(dirname "$0")/driver.sh"

work=$(mktemp -d)  # the game's working folder, and the worlds
pid=""
start_xvfb 1024x768 "$out/xvfb-world.log"
trap 'kill "$pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
write_settings "$work" no

"$sim" world export "$work/sound.world"
mkdir "$work/folder.world"
mkfifo "$work/fifo.world"
truncate -s 3G "$work/huge.world"
sed '7s/.*/club\tКаспий/' "$work/sound.world" >"$work/broken.world"
ln -s "$work/broken.world" "$work/link.world"
sed '50s/.*/player\t\xd1\xea\xe2\tИван/' "$work/sound.world" >"$work/latin1.world"

# start_with NAME WORLD: the game started with --world WORLD, its stderr in NAME.log
start_with() {
  start_game "$work" "$out/$1.log" "$game" --world "$2"
}
# stop: ends the game this test started
stop() {
  kill "$pid" 2>/dev/null
  wait_exit "$pid" 20 || kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

for name in folder fifo huge link latin1; do
  start_with "$name" "$work/$name.world"
  if message=$(wait_window '^Ошибка$' 60); then
    ok "$name: the message screen says the world was not read"
  else
    fail "$name: the message screen says the world was not read"
  fi
  wait_window '^Футбольный клуб "Турвель"$' 5 >/dev/null && ok "$name: the main menu is there" ||
    fail "$name: the main menu is there"
  # shellcheck disable=SC2046  # "X Y WIDTH HEIGHT": four words
  [ -n "${message:-}" ] && wait_shot "world_$name" 10 area_drawn $(window_rect "$message")
  kill -0 "$pid" 2>/dev/null && ok "$name: the game runs on" || fail "$name: the game runs on"
  grep -q "^turvel: the world cannot be read, new games start in the built-in world:" "$out/$name.log" &&
    ok "$name: stderr says why" || fail "$name: stderr says why: $(cat "$out/$name.log")"
  stop
done
grep -q ":7: club without its city" "$out/link.log" && ok "link: the fault at its line" || fail "link: the fault at its line"
grep -q ":50: not UTF-8 text" "$out/latin1.log" && ok "latin1: the fault at its line" || fail "latin1: the fault at its line"
grep -q "folder.world: cannot be read" "$out/folder.log" && ok "folder: refused" || fail "folder: refused"
grep -q "huge.world: too big" "$out/huge.log" && ok "huge: refused unread" || fail "huge: refused unread"

start_with sound "$work/sound.world"
# The message comes right after the menu is shown, before its first painting
# reaches the display: a drawn menu shows the game past the moment it would come.
if menu=$(wait_window '^Футбольный клуб "Турвель"$' 60); then
  ok "sound: the main menu is shown"
  # shellcheck disable=SC2046  # "X Y WIDTH HEIGHT": four words
  wait_shot world_sound 10 area_drawn $(window_rect "$menu") || fail "sound: the main menu is drawn"
  xdotool search --onlyvisible --name '^Ошибка$' >/dev/null 2>&1 && fail "sound: no message" || ok "sound: no message"
else
  fail "sound: the main menu is shown"
fi
grep -q "^turvel:" "$out/sound.log" && fail "sound: the game complained: $(grep "^turvel:" "$out/sound.log")" ||
  ok "sound: the game does not complain"
stop

echo "world e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
