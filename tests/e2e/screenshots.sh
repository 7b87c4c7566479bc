#!/usr/bin/env bash
# Takes screenshots of the about box, a sample framed screen, the club's screens
# (also over the largest values a save may hold) and the match window on a
# private Xvfb display and checks on them that the real window is centred,
# framed in navy and carries the close button's face.
#   screenshots.sh path/to/turvel_screenshots OUTPUT_DIR [en]
# (in Russian, or with "en" in English).
set -euo pipefail
tool=$1
out=$2
language=${3:-}
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768 "$out/xvfb.log"

export XDG_RUNTIME_DIR=$out
QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound "$tool" "$out" ${language:+"$language"}

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
failed=0
expect() {  # file x y colour what
  local got
  got=$(pixel "$1" "$2" "$3")
  if [ "$got" = "$4" ]; then echo "ok   $5"; else echo "FAIL $5: $got, expected $4"; failed=1; fi
}
# A 613 x 413 screen centred on 1024 x 768 has its top-left corner at 205,177.
for shot in about frame club_choice round_results cup_round season_end match \
    club_squad club_training club_sale club_buy career_other_club \
    odd_squad odd_training odd_buy odd_other_club; do
  expect "$out/$shot.png" 205 177 "srgb(0,0,128)" "$shot: navy frame, top-left corner"
  expect "$out/$shot.png" 817 589 "srgb(0,0,128)" "$shot: navy frame, bottom-right corner"
  expect "$out/$shot.png" 766 557 "srgb(9,2,66)" "$shot: close button face"
  expect "$out/$shot.png" 204 176 "srgb(0,0,0)" "$shot: black outside the screen"
done
exit "$failed"
