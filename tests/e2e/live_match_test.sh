#!/usr/bin/env bash
# The user's match heard through the desktop's accessibility interface alone,
# as a screen reader hears it without moving the focus: atspi_live.py presses
# the main menu's "Следующий тур" key with match animation on and listens to
# the AT-SPI events of the match window's status line (score and clock, then
# each event the popups show, "Старт" first). Private Xvfb display and
# session bus, as accessibility_test.sh has.
#   live_match_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/atspi_session.sh" "$@"
mkdir -p "$out"
work=$(mktemp -d)     # the game's working folder: its settings go here

start_xvfb 1024x768 "$out/xvfb.log"
wait_registry && ok "accessibility registry answers" || fail "accessibility registry answers"

write_settings "$work" yes
start_game "$work" "$out/game.log" "$game"
timeout 180 /usr/bin/python3 "$here/atspi_live.py" "$pid" 15 >"$out/live.log" 2>&1
live=$?
cat "$out/live.log"
[ "$live" -eq 0 ] && ok "the live match is heard as it plays" || fail "the live match is heard (see FAIL lines above)"

kill "$pid" 2>/dev/null
wait_exit "$pid" 20 || kill -9 "$pid" 2>/dev/null
cd /
rm -rf "$work" "$runtime"
echo "live match e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
