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

start_xvfb 1024x768 "$out/xvfb.log"
# The game starts after the registry answers, so it finds the bus at once.
wait_registry && ok "accessibility registry answers" || fail "accessibility registry answers"

write_settings "$work" no

# run_in LANGUAGE NAME [ARGUMENTS...]: the game started under an English
# locale with the arguments, read in LANGUAGE (en or ru); its output in NAME.log
run_in() {
  local language=$1 name=$2
  shift 2
  start_game "$work" "$out/$name.log" env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$game" "$@"
  read_game "$name" 200 "the game speaks $language" "$here/atspi_language.py" "$pid" "$ts" "$language" "$out"
}

# 1. LANG=en_US.UTF-8: English, and a week played.
run_in en english
# 2. The same locale, --lang ru: Russian.
run_in ru russian --lang ru

cd /
rm -rf "$work" "$runtime"
echo "language e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
