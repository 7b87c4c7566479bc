# Sourced first, with the script's own arguments, by the end-to-end tests that
# hear the game through Orca, the desktop's screen reader, as a blind player
# does: everything runs privately and silently, and Orca's log tells every
# utterance (orca_speech.py reads it).
#   source "$here/orca_session.sh" "$@"
#   orca_start 1024x768 LOGDIR   -> Xvfb, openbox, the accessibility bus, Orca
#   ... the test starts the game and its Python player (orca_speech.py) ...
#   orca_stop                    -> ends every process started here (also on exit)
# The script runs again inside a session bus of its own, gone with the test.
# A private home and runtime folder hold Orca's and speech-dispatcher's
# settings and sockets; the sound goes to ALSA's null device, so a machine
# without a sound card (CI) speaks as fast as one with. The caller sets `here`
# to its folder. Sets orca_log (Orca's log) and runtime (the private folder).
if [ -z "${TURVEL_ORCA_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session"; exit 1; }
  exec dbus-run-session -- env TURVEL_ORCA_SESSION=1 "$0" "$@"
fi
source "$here/xvfb.sh"
source "$here/driver.sh"
runtime=$(mktemp -d)
chmod 700 "$runtime"
mkdir -p "$runtime/home/.config/speech-dispatcher" "$runtime/speechd-log"
export HOME=$runtime/home XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/home/.config
export XDG_DATA_HOME=$runtime/home/.local/share XDG_CACHE_HOME=$runtime/home/.cache
# The game joins the accessibility bus because Orca runs, as on a player's
# desktop; it plays no sound.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
orca_log=$runtime/orca.log
orca_pids=()   # what orca_start started, in order

# orca_start SIZE LOGDIR: a display of SIZE, its window manager, the
# accessibility bus and Orca, which has spoken its greeting when this returns
orca_start() {
  local tool
  for tool in Xvfb openbox xdotool /usr/bin/orca /usr/libexec/at-spi-bus-launcher speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup installs it)"; exit 1; }
  done
  # speech-dispatcher, which Orca starts, keeps its own settings but speaks
  # through ALSA to a device that swallows the sound.
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
  sed -e '/^ *LogDir/d' -e '/^ *AudioOutputMethod/d' /etc/speech-dispatcher/speechd.conf \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  printf 'LogDir "%s"\nAudioOutputMethod "alsa"\n' "$runtime/speechd-log" \
    >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  start_xvfb "$1" "$2/xvfb.log"
  trap orca_stop EXIT
  openbox >"$2/openbox.log" 2>&1 &
  orca_pids+=($!)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$2/atspi.log" 2>&1 &
  orca_pids+=($!)
  wait_registry || { echo "FAIL the accessibility registry never answered"; exit 1; }
  /usr/bin/python3 "$here/orca_launch.py" "$orca_log" >"$2/orca.out" 2>&1 &
  orca_pids+=($!)
  # Orca greets once it listens to the desktop; a loaded machine may take long.
  local _
  for _ in $(seq 600); do
    grep -q "SPEECH OUTPUT" "$orca_log" 2>/dev/null && return 0
    kill -0 "${orca_pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL Orca never spoke (see $2/orca.out)"
  cat "$2/orca.out"
  exit 1
}

# orca_stop: ends Orca, the speech-dispatcher it started (with its voice
# modules), the accessibility bus, the window manager and the display, each by
# the process id this session knows, and waits for them
orca_stop() {
  local pid_file pid i
  for ((i = ${#orca_pids[@]} - 1; i >= 0; i--)); do
    end_process "${orca_pids[i]}"
  done
  orca_pids=()
  for pid_file in "$runtime"/speech-dispatcher/pid/*.pid; do
    [ -f "$pid_file" ] || continue
    pid=$(cat "$pid_file")
    # Its voice modules are its children; they go with it, or after it.
    for i in $(pgrep -P "$pid"); do end_process "$i"; done
    end_process "$pid"
    rm -f "$pid_file"
  done
  if [ -n "${xvfb_pid:-}" ]; then
    end_process "$xvfb_pid"
    xvfb_pid=""
  fi
}

# end_process PID: asks the process to end, and ends it when it has not
# within ten seconds
end_process() {
  local _
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 100); do
    running "$1" || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# running PID: the process exists and has not ended (an ended child of this
# shell stays a zombie until it is waited for)
running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
  [ -n "$state" ] && [ "$state" != Z ]
}
