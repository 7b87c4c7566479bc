#!/usr/bin/env bash
# Key to Orca's first word for the screens a blind player opens most (squad,
# finance report, options, tables hub, league table), measured end to end with
# Orca, the desktop's screen reader, running on a private display and bus with
# a silent sound device (the end-to-end tests' tests/e2e/orca_session.sh).
# Prints a table in milliseconds; a benchmark to read, not a test.
#   bench/orca_latency.sh path/to/turvel [REPEATS]   (default 5)
set -uo pipefail
game=$(realpath "$1")
repeats=${2:-5}
here=$(cd "$(dirname "$0")/../tests/e2e" && pwd)
bench=$(cd "$(dirname "$0")" && pwd)

source "$here/orca_session.sh" "$@"
out=$(mktemp -d)      # the logs of the display, Orca and the game
work=$(mktemp -d)     # the game's working folder: its settings go here
orca_start 1024x768 "$out"
write_settings "$work" no
start_game "$work" "$out/game.log" "$game"
/usr/bin/python3 "$bench/orca_latency.py" "$orca_log" "$repeats"
status=$?
kill "$pid" 2>/dev/null
wait_exit "$pid" 20 || kill -9 "$pid" 2>/dev/null
orca_stop
cd /
[ "$status" -eq 0 ] || echo "the measurement failed; the logs stay in $out"
[ "$status" -eq 0 ] && rm -rf "$out"
rm -rf "$work" "$runtime"
exit "$status"
