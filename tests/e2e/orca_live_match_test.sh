#!/usr/bin/env bash
# The user's live match heard through Orca, the desktop's screen reader, as a
# blind player hears it: orca_live_match.py presses the main menu's
# "Следующий тур" key with match animation on and judges what Orca speaks
# (the kick-off, each goal with its club and score, the final score) and
# that Orca's focus never moves while the match plays. Orca, its display and
# buses are private to the test (orca_session.sh).
#   orca_live_match_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
matches=3  # a goalless match is followed by the next week's, up to this many

source "$here/orca_session.sh" "$@"
mkdir -p "$out"
work=$(mktemp -d)     # the game's working folder: its settings go here
orca_start 1024x768 "$out"
ok "Orca speaks on its private display"

write_settings "$work" yes
start_game "$work" "$out/game.log" "$game"
timeout 1200 /usr/bin/python3 "$here/orca_live_match.py" "$pid" "$orca_log" "$matches" >"$out/live.log" 2>&1
live=$?
cat "$out/live.log"
[ "$live" -eq 0 ] && ok "the live match is heard through Orca, the focus left alone" ||
  fail "the live match is heard through Orca (see FAIL lines above)"
cp "$orca_log" "$out/orca.log"

kill "$pid" 2>/dev/null
wait_exit "$pid" 20 || kill -9 "$pid" 2>/dev/null
orca_stop
cd /
rm -rf "$work" "$runtime"
echo "live match by Orca e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
