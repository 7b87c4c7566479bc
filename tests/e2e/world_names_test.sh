#!/usr/bin/env bash
# A world of long, unusual names played in the real game on a private Xvfb
# display and session bus, its names read back through the desktop's
# accessibility interface (atspi_world.py). Every club entry and every player
# name of the default club is as long as the game allows, in Latin letters
# with diacritics, Greek, Cyrillic, CJK and letters with combining marks
# (world_names.py writes it from the exported built-in world).
#  1. Russian: `turvel --world FILE` shows the world's names, saves into
#     slot 1 (a game is saved on its first round), plays a week and shows
#     them still; the world goes beside the slot.
#  2. The world file is changed. Started again without --world, the game
#     loads slot 1 and shows the names it was saved with, not the new ones.
#  3. The same, in English (--lang en): the world's names are shown as written.
#  4. English: a game started in the changed world, saved, its world file
#     deleted; loaded again, it shows that world's names.
# Screenshots of the screens read stay in OUTPUT_DIR.
#   world_names_test.sh path/to/turvel path/to/turvel-sim path/to/turvel_en.ts OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
sim=$(realpath "$2")
ts=$(realpath "$3")
out=$(realpath -m "$4")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/atspi_session.sh" "$@"
mkdir -p "$out"
rm -rf "${out:?}"/*
python=/usr/bin/python3  # the system's Python, which has the AT-SPI bindings
worlds=$(mktemp -d)      # the world files and the lists of their names
start_xvfb 1024x768 "$out/xvfb.log"
wait_registry && ok "accessibility registry answers" || fail "accessibility registry answers"

"$sim" world export "$worlds/built-in.world"
"$python" "$here/world_names.py" mixed "$worlds/built-in.world" "$worlds/long.world" "$worlds/long.names"
"$python" "$here/world_names.py" renamed "$worlds/long.world" "$worlds/changed.world" "$worlds/changed.names"
for world in long changed; do
  "$sim" world check "$worlds/$world.world" >/dev/null && ok "the $world world is sound" ||
    fail "the $world world is sound: $("$sim" world check "$worlds/$world.world" 2>&1)"
done

# new_folder: a fresh working folder for the game, matches shown by their score alone, without sound
folders=()
new_folder() {
  folder=$(mktemp -d)
  folders+=("$folder")
  write_settings "$folder" no
}

# run NAME LANGUAGE MODE SHOWN NOT_SHOWN [ARGUMENTS...]: the game started in
# $folder with the arguments and read by atspi_world.py in LANGUAGE (en or
# ru) and MODE (play or load); its output in NAME.log, pictures in NAME/
run() {
  local name=$1 language=$2 mode=$3 shown=$4 not_shown=$5
  shift 5
  mkdir -p "$out/$name"
  start_game "$folder" "$out/$name.log" "$game" --lang "$language" "$@" || return
  read_game "$name" 400 "the screens read the names of the $shown world" "$here/atspi_world.py" "$pid" "$ts" \
    "$language" "$mode" "$worlds/$shown.names" "$worlds/$not_shown.names" "$out/$name"
  cd /
}

# 1-3: the long world, saved, its file changed, loaded in both languages.
new_folder
run new_ru ru play long changed --world "$worlds/long.world"
cmp -s "$folder/Saves/1.world" "$worlds/long.world" && ok "the world is kept beside slot 1" ||
  fail "the world is kept beside slot 1"
cp "$worlds/changed.world" "$worlds/long.world"
run load_ru ru load long changed
run load_en en load long changed

# 4: the changed world played in English, saved, its file deleted, loaded.
new_folder
cp "$worlds/changed.world" "$worlds/gone.world"
run new_en en play changed long --world "$worlds/gone.world"
rm "$worlds/gone.world"
run gone_en en load changed long

rm -rf "$worlds" "${folders[@]}" "$runtime"
echo "world names e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
