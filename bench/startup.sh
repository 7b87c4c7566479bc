#!/usr/bin/env bash
# Start-up of the real game on a private Xvfb display: the time from launch
# until the main menu is visible (the splash stays up at least 1.2 s of it),
# and the peak memory (maximum resident set) of a run that starts and exits
# by its "Выход" button, found by the place table (tests/turvel_places).
#   bench/startup.sh [RUNS]      (after scripts/build)
set -euo pipefail
cd "$(dirname "$0")/.."
game=$PWD/build/src/app/turvel
runs=${1:-5}
out=$(mktemp -d)
source tests/e2e/xvfb.sh
TURVEL_PLACES=$PWD/build/tests/turvel_places source tests/e2e/driver.sh
start_xvfb 1024x768 "$out/xvfb.log"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
cd "$out"

for run in $(seq "$runs"); do
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$out/rss" "$game" &
  game_pid=$!
  shown=""
  for _ in $(seq 1000); do
    menu=$(xdotool search --onlyvisible --name 'Футбольный клуб "Турвель"' 2>/dev/null | head -n 1) || true
    if [ -n "$menu" ]; then shown=$(date +%s%N); break; fi
    sleep 0.01
  done
  [ -n "$shown" ] || { echo "run $run: the main menu never showed"; exit 1; }
  click_named "$menu" Выход
  wait "$game_pid"
  echo "run $run: main menu after $(((shown - start) / 1000000)) ms, peak memory $(cat "$out/rss") KiB"
done
rm -rf "$out"
