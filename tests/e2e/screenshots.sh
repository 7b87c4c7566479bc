#!/usr/bin/env bash
# Takes screenshots of every screen (turvel_screenshots lists them) on a
# private Xvfb display and checks on them that the real window is centred,
# framed in navy and carries the close button's face: in Russian in OUTPUT_DIR,
# in English in OUTPUT_DIR/en, to be looked at. Given turvel-sim, it shoots
# them again in worlds whose every name is as long as the limits allow, of the
# widest letters (world_names.py writes them): "Ш" and "Щ" in Russian in
# OUTPUT_DIR/widest, "W" and "M" in English in OUTPUT_DIR/widest/en.
#   TURVEL_PLACES=path/to/turvel_places screenshots.sh path/to/turvel_screenshots OUTPUT_DIR [path/to/turvel-sim]
set -euo pipefail
tool=$1
out=$2
sim=${3:-}
mkdir -p "$out/en"
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768 "$out/xvfb.log"

export XDG_RUNTIME_DIR=$out
# The tool speaks the locale's language, as the game does.
# shoot FOLDER [WORLD]: every screen in Russian into FOLDER
shoot() {
  QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound LANGUAGE=ru "$tool" "$@"
}
# shoot_english FOLDER [WORLD]: every screen in English into FOLDER
shoot_english() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
    PULSE_SERVER=unix:/nonexistent/turvel-no-sound "$tool" "$@"
}
shoot "$out"
shoot_english "$out/en"
folders=("$out" "$out/en")
if [ -n "$sim" ]; then
  worlds=$(mktemp -d)
  trap 'rm -rf "$worlds"; kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
  "$sim" world export "$worlds/built-in.world"
  names="$(dirname "$0")/world_names.py"
  python3 "$names" wide ШЩ "$worlds/built-in.world" "$worlds/cyrillic.world"
  python3 "$names" wide WM "$worlds/built-in.world" "$worlds/latin.world"
  mkdir -p "$out/widest/en"
  shoot "$out/widest" "$worlds/cyrillic.world"
  shoot_english "$out/widest/en" "$worlds/latin.world"
  folders+=("$out/widest" "$out/widest/en")
fi

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
failed=0
expect() {  # file x y colour what
  local got
  got=$(pixel "$1" "$2" "$3")
  if [ "$got" = "$4" ]; then echo "ok   $5"; else echo "FAIL $5: $got, expected $4"; failed=1; fi
}
# A 613 x 413 screen centred on 1024 x 768 has its top-left corner at 205,177;
# its close button stands where the place table (turvel_places) says, and its
# face shows a few pixels inside the button's edge.
read -r close_x close_y < <("$TURVEL_PLACES" 2>/dev/null |
  awk -F'\t' '$1 == "Состав команды" && $2 == "Закрыть" { print $3, $4; exit }') ||
  { echo "FAIL the place table names no close button"; exit 1; }
face_x=$((205 + close_x + 5))
face_y=$((177 + close_y + 5))
for shot in about frame club_choice round_results cup_round season_end match \
    match_statistics club_squad club_training club_sale club_buy career_other_club career_finance \
    career_stadium career_tactics career_comparison odd_squad odd_training odd_buy odd_other_club; do
  for folder in "${folders[@]}"; do
    file=$folder/$shot.png
    expect "$file" 205 177 "srgb(0,0,128)" "$file: navy frame, top-left corner"
    expect "$file" 817 589 "srgb(0,0,128)" "$file: navy frame, bottom-right corner"
    expect "$file" "$face_x" "$face_y" "srgb(9,2,66)" "$file: close button face"
    expect "$file" 204 176 "srgb(0,0,0)" "$file: black outside the screen"
  done
done
exit "$failed"
