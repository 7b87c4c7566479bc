# Sourced by the end-to-end tests: a private Xvfb display of a given size.
#   start_xvfb 1024x768 LOGFILE   -> exports DISPLAY; stopped on exit
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "missing Xvfb"; exit 1; }
  local display=:$((90 + RANDOM % 400))
  while [ -e "/tmp/.X${display#:}-lock" ]; do display=:$((90 + RANDOM % 400)); done
  # -noreset: a game that starts right after another ended must not meet a
  # server that is resetting itself because its last client left.
  Xvfb "$display" -screen 0 "$1x24" -nolisten tcp -noreset >"$2" 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
  # A busy machine can take several seconds to bring the server up.
  local ready=""
  for _ in $(seq 300); do
    if xdpyinfo -display "$display" >/dev/null 2>&1; then ready=1; break; fi
    sleep 0.1
  done
  [ -n "$ready" ] || { echo "Xvfb did not start on $display"; cat "$2"; exit 1; }
  export DISPLAY=$display
}
