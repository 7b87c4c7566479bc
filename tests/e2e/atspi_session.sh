# Sourced first, with the script's own arguments, by the end-to-end tests that
# read the game through the desktop's accessibility interface (AT-SPI): the
# script runs again inside a session bus of its own, gone with the test, on
# which the accessibility bus and its registry start whatever the machine
# runs. Then come the Xvfb and driver helpers, a private runtime folder (short
# socket paths for the accessibility bus; the game's lock file) and what makes
# Qt speak AT-SPI on X without sound. The caller sets `here` to its folder.
#   source "$here/atspi_session.sh" "$@"
if [ -z "${TURVEL_A11Y_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session"; exit 1; }
  exec dbus-run-session -- env TURVEL_A11Y_SESSION=1 "$0" "$@"
fi
source "$here/xvfb.sh"
source "$here/driver.sh"
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
