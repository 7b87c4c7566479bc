#!/usr/bin/env bash
# The game's language on a private Xvfb display and session bus, read through
# the desktop's accessibility interface (atspi_language.py): started under
# LANG=en_US.UTF-8 it shows its main menu in English, as the translation file
# words it, and plays a week whose screens are titled in English; started
# again under the same locale with --lang ru it shows the Russian main menu.
# Screenshots stay in OUTPUT_DIR.
#   language_test.sh path/to/turvel path/to/turvel_en.ts OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
ts=$(realpath "$2")
out=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)

# A session bus of its own, gone with the test (as in accessibility_test.sh).
source "$here/atspi_session.sh" "$@"
mkdir -p "$out"
rm -f "$out"/*.png
work=$(mktemp -d)     # the game's working folder: saves and settings go here
python=/usr/bin/python3  # the system's Python, which has the AT-SPI bindings

start_xvfb 1024x768 "$out/xvfb.log"
# The game starts after the registry answers, so it finds the bus at once.
wait_registry && ok "accessibility registry answers" || fail "accessibility registry answers"

# The matches of the week are shown by their score alone, without sound.
printf '[Turvel]\r\n[Animation]\r\nNo\r\n[Sound]\r\nNo\r\n[Music]\r\nNo\r\n' >"$work/Turvel.ini"
cd "$work"

# run_in LANGUAGE NAME [ARGUMENTS...]: the game started under an English
# locale with the arguments, read in LANGUAGE (en or ru); its output in NAME.log
run_in() {
  local language=$1 name=$2
  shift 2
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$game" "$@" >"$out/$name.log" 2>&1 &
  pid=$!
  timeout 200 "$python" "$here/atspi_language.py" "$pid" "$ts" "$language" "$out" >"$out/$name.walk.log" 2>&1
  local read=$?
  sed "s/^/  /" "$out/$name.walk.log"
  [ "$read" -eq 0 ] && ok "$name: the game speaks $language" || fail "$name: the game speaks $language"
  wait_exit "$pid" 20 && ok "$name: the game ends by its exit control" || fail "$name: the game ends by its exit control"
  kill "$pid" 2>/dev/null
  grep -q "^turvel:" "$out/$name.log" && fail "$name: the game complained: $(grep "^turvel:" "$out/$name.log")" ||
    ok "$name: nothing on stderr from the game"
}

# 1. LANG=en_US.UTF-8: English, and a week played.
run_in en english
# 2. The same locale, --lang ru: Russian.
run_in ru russian --lang ru

cd /
rm -rf "$work" "$runtime"
echo "language e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
