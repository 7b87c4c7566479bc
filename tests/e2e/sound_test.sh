#!/usr/bin/env bash
# Proves that the game's sound layer really makes sound: a private PulseAudio
# server with only a null sink is started, its monitor is recorded while
# turvel_soundcheck plays the effect "Click" and then the tune "MANIM", and
# sox measures each recording. Silence before the sounds proves the measure
# tells sound from none. Needs no display and no sound card; works as root.
#   sound_test.sh path/to/turvel_soundcheck
set -euo pipefail
soundcheck=$1
for tool in pulseaudio pactl parecord sox; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Everything of this server lives in the work folder: no other server is seen
# and no other test sees this one.
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_RUNTIME_PATH=$work/pulse
export PULSE_SERVER=unix:$work/native
unset DISPLAY
pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n --disallow-exit \
  --load="module-native-protocol-unix socket=$work/native auth-anonymous=1" \
  --load="module-null-sink sink_name=turvel_null" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$work/server.log"; echo "PulseAudio did not start"; exit 1; }
pactl set-default-sink turvel_null

failed=0

# Records the null sink's monitor while the command runs and leaves the peak in
# `peak`. It runs in this shell, not in a command substitution, so that a
# command that fails (the tune is not playing, no audio output) fails the test.
peak=""
record_peak() {
  local name=$1
  shift
  parecord --device=turvel_null.monitor --file-format=wav "$work/$name.wav" &
  local recorder=$!
  # Recording has begun once the recorder's stream is on the sink's monitor (10 s at most).
  for _ in $(seq 100); do
    [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && break
    sleep 0.1
  done
  local status=0
  "$@" || status=$?
  # The sound has been played out once the player's stream has left the sink (10 s at most).
  for _ in $(seq 100); do
    [ -z "$(pactl list short sink-inputs 2>/dev/null)" ] && break
    sleep 0.1
  done
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  peak=$(sox "$work/$name.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}') || peak=""
  if [ "$status" -ne 0 ]; then
    echo "FAIL $name: $1 exited with status $status"
    failed=1
  fi
}

check() {  # name expectation(loud|silent): judges the last recorded peak
  local loud
  loud=$(awk -v p="$peak" 'BEGIN { print (p > 0.02) ? "loud" : "silent" }')
  if [ -n "$peak" ] && [ "$loud" = "$2" ]; then
    echo "ok   $1: peak $peak ($2)"
  else
    echo "FAIL $1: peak ${peak:-unmeasured}, expected $2"
    failed=1
  fi
}

# A bounded second in which nothing plays: there is nothing to wait for.
record_peak silence sleep 1
check "nothing played" silent
record_peak click "$soundcheck" effect Click 2
check "effect Click" loud
record_peak manim "$soundcheck" music MANIM 4
check "tune MANIM" loud
[ "$failed" -eq 0 ] && echo "sound reached the sink" || echo "sound test failed"
exit "$failed"
