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

if [ -z "${TURVEL_A11Y_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session"; exit 1; }
  exec dbus-run-session -- env TURVEL_A11Y_SESSION=1 "$0" "$@"
fi

mkdir -p "$out"
source "$here/xvfb.sh"
source "$here/driver.sh"
runtime=$(mktemp -d)  # short socket paths for the accessibility bus; the game's lock file
chmod 700 "$runtime"
work=$(mktemp -d)     # the game's working folder: its settings go here
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb 1024x768 "$out/xvfb.log"
wait_registry && ok "accessibility registry answers" || fail "accessibility registry answers"

printf '[Turvel]\r\n[Animation]\r\nYes\r\n[Sound]\r\nNo\r\n[Music]\r\nNo\r\n' >"$work/Turvel.ini"
cd "$work"
"$game" >"$out/game.log" 2>&1 &
pid=$!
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
