#!/usr/bin/env bash
# A whole season of the real game played by keyboard alone, as a blind player
# does with Orca, the desktop's screen reader: keyboard_season.py sends only
# xdotool key events, judges what Orca speaks (the injured man found down the
# squad table's "Пи" column, the league leader, its points and the club's
# place in the league table, each week's match score) and finds its way
# through the desktop's accessibility interface (AT-SPI). Orca, its display
# and buses are private to the test (orca_session.sh). The game starts from slot 1, a game of
# round 2 whose eleven holds an injured starter (made by turvel_squadfix), so
# the first press of the next round is refused and the squad is mended by
# keys. The game runs under openbox, as on a desktop. The pointer is parked in a corner before the game starts and must
# stand there at the end. Screenshots of the main menu before and after the
# first key stay in OUTPUT_DIR.
#   keyboard_season_test.sh path/to/turvel path/to/turvel_squadfix OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
squadfix=$(realpath "$2")
out=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
seed=7  # the careful player's game of this seed is refused at round 2 for an injured starter

source "$here/orca_session.sh" "$@"
mkdir -p "$out"
rm -f "$out"/menu_*.png
work=$(mktemp -d)     # the game's working folder: the save and settings go here
python=/usr/bin/python3  # the system's Python, which has the AT-SPI bindings

round=$("$squadfix" save "$work" "$seed") || { echo "FAIL no game with a refused eleven from seed $seed"; exit 1; }
echo "slot 1 holds a game at round $round whose eleven is refused"

# The window manager (openbox, as on a player's desktop) gives the keyboard
# back to the window below when a screen closes; the game starts after Orca
# speaks, so it joins the accessibility bus at once.
orca_start 1024x768 "$out"
ok "Orca speaks on its private display"

# The pointer goes to the display's far corner once, before the game starts,
# and is not moved again.
xdotool mousemove 1023 767
pointer_before=$(xdotool getmouselocation --shell | grep -E '^[XY]=')

write_settings "$work" no
start_game "$work" "$out/keyboard-game.log" "$game"

timeout 1500 "$python" "$here/keyboard_season.py" "$pid" "$out" "$round" "$orca_log" >"$out/keyboard-season.log" 2>&1
season=$?
cat "$out/keyboard-season.log"
[ "$season" -eq 0 ] && ok "a season and the next season's first week played by keyboard alone" ||
  fail "the keyboard season ended with status $season (see FAIL lines above)"
grep -q "^week 1 (round $round, season 1): refused: .*В основном составе находится больной футболист" "$out/keyboard-season.log" &&
  ok "the first week is refused for the injured starter" || fail "the first week is refused for the injured starter"

wait_exit "$pid" 20 && ok "the game ends by the key of \"Выход\"" || fail "the game ends by the key of \"Выход\""
pointer_after=$(xdotool getmouselocation --shell | grep -E '^[XY]=')
[ "$pointer_after" = "$pointer_before" ] && ok "the pointer never left its corner" ||
  fail "the pointer moved: $pointer_before -> $pointer_after"
kill "$pid" 2>/dev/null
cp "$orca_log" "$out/orca.log"
orca_stop
cd /
rm -rf "$work" "$runtime"
echo "keyboard season e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
