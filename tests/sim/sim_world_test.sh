#!/usr/bin/env bash
# World files through the real turvel-sim: export, check with every fault at
# its line, and games played in a world, which are byte for byte those of the
# built-in world (the pinned careers of the data folder, replayed in the
# exported world).
#
#   sim_world_test.sh TURVEL_SIM DATA_FOLDER
set -u
sim="$1"
data="$2"
source "$(dirname "$0")/sim_test_lib.sh"

ru="$work/ru.world"
en="$work/en.world"
check "export" "$sim" world export "$ru"
check "export --lang en" "$sim" world export --lang en "$en"
check "check ru" bash -c "'$sim' world check '$ru' | grep -qx '$ru: a sound world of 32 clubs and 576 players'"
check "check en" "$sim" world check "$en"
check "exported lines" grep -qxP 'club\tСеверный ветер\tМосква' "$ru"
check "Latin lines" grep -qxP 'club\tUragan\tTver' "$en"
check "Latin player" grep -qxP 'player\tZaytsev\tGeorgiy' "$en"

# A pinned career replayed in the exported world: the same text, the same bytes.
replay() {  # replay NAME ARGS...: the run of DATA_FOLDER/NAME.txt with --world, less its command line
  local name=$1
  shift
  {
    timeout 280 "$sim" "$@" --world "$ru" --save "$work/$name.sav"
    echo "final state sha256: $(sha256sum "$work/$name.sav" | cut -d' ' -f1)"
  } >"$work/$name.txt"
  check "$name in the exported world" diff -u <(tail -n +2 "$data/$name.txt") "$work/$name.txt"
}
replay pinned_season play --club 20 --seed 1 --seasons 1 --report
replay pinned_career play --club 20 --seed 1 --career
check "new in the world" "$sim" new --club 7 --seed 3 --world "$en" --save "$work/world.sav"
check "new built-in" "$sim" new --club 7 --seed 3 --save "$work/builtin.sav"
check "new: same bytes" cmp "$work/world.sav" "$work/builtin.sav"

# A world of one's own shows its names; the Latin one its Latin names.
sed -e 's/^club\tУраган\tТверь$/club\tЯстреб-Ẽxtra\tŁódź/' -e '0,/^player\t/s/^player\t.*/player\tÞórðarson\tÅsa/' "$ru" >"$work/own.world"
check "own world sound" "$sim" world check "$work/own.world"
check "inspect in a world" bash -c "'$sim' inspect --world '$work/own.world' '$work/builtin.sav' | grep -q '\"Ястреб-Ẽxtra (Łódź)\"'"
check "report in a world" bash -c "'$sim' play --club 20 --seed 2 --weeks 1 --report --world '$work/own.world' | grep -q 'Ястреб-Ẽxtra'"
check "report in Latin" bash -c "'$sim' play --club 20 --seed 2 --weeks 1 --report --world '$en' | grep -q 'Uragan'"

# expect_faults NAME FILE LINE-PATTERN...: world check exits 1 within 60 s and
# lists each pattern (a grep -E of "FILE:LINE: what") on stderr
expect_faults() {
  local name=$1 file=$2
  shift 2
  timeout 60 "$sim" world check "$file" >"$work/out" 2>"$work/err"
  local code=$?
  local ok=1
  [ "$code" -eq 1 ] || ok=0
  for pattern in "$@"; do grep -qE -- "^$(printf '%s' "$file" | sed 's/[].[*^$/]/\\&/g')$pattern" "$work/err" || ok=0; done
  if [ "$ok" -eq 1 ]; then passes=$((passes + 1)); else
    echo "FAIL: $name (exit $code): $(cat "$work/err")"
    failures=$((failures + 1))
  fi
}

# broken NAME SED-SCRIPT: the exported world changed by a sed script
broken() { sed -e "$2" "$ru" >"$work/$1.world"; }
# Lines: 3 comments, the header on 4, clubs on 5..36, players on 37..612.
broken missing_club '9d'
expect_faults "missing club" "$work/missing_club.world" ':611: 31 clubs: a world has 32 clubs, 1 missing'
broken extra_club '36a club\tЛишний\tГород'
expect_faults "extra club" "$work/extra_club.world" ':37: club 33 is one too many'
broken missing_player '$d'
expect_faults "missing player" "$work/missing_player.world" ':611: 575 players: a world has 576 players, 1 missing'
broken extra_player '$a player\tЛишний\tИгрок'
expect_faults "extra player" "$work/extra_player.world" ':613: player 577 is one too many'
broken long_club '5s/.*/club\tЧрезвычайно длинное имя\tМосква/'
expect_faults "long club" "$work/long_club.world" ':5: club name and city too long: .* has 32 characters; at most 28'
broken long_player '40s/.*/player\tЧрезвычайнодлинная\tФамилия/'
expect_faults "long player" "$work/long_player.world" ':40: player name too long: .* has 26 characters; at most 25'
broken empty_club '6s/.*/club\t\tОмск/'
expect_faults "empty club" "$work/empty_club.world" ':6: empty club name'
broken no_city '7s/.*/club\tКаспий/'
expect_faults "no city" "$work/no_city.world" ':7: club without its city'
broken twice '10s/.*/club\tКаспий\tОмск/'
expect_faults "duplicate club" "$work/twice.world" ':10: club name "Каспий" given twice, first on line 7'
broken not_utf8 '50s/.*/player\t\xd1\xea\xe2\tИван/'
expect_faults "not UTF-8" "$work/not_utf8.world" ':50: not UTF-8 text'
# Several faults at once, each at its line.
broken several '7s/.*/club\tКаспий/; 50s/.*/player\t\tИван/; 100d'
expect_faults "several faults" "$work/several.world" ':7: club without its city' ':50: empty surname' \
  ':611: 575 players'

# Files that are no world: refused at once, never waited on or read whole.
mkfifo "$work/fifo"
expect_faults "FIFO" "$work/fifo" ': cannot be read'
expect_faults "folder" "$work" ': cannot be read'
truncate -s 4G "$work/huge"
expect_faults "huge file" "$work/huge" ': too big: a world file has at most 1048576 bytes'
expect_faults "missing file" "$work/nowhere" ': cannot be read'
ln -s "$ru" "$work/link.world"
check "link to a world" "$sim" world check "$work/link.world"

# new --world with a broken world: a usage error listing the faults, no save written.
timeout 60 "$sim" new --club 20 --world "$work/several.world" --save "$work/none.sav" 2>"$work/err"
check "new with a broken world fails" test $? -eq 2
check "its faults listed" grep -q ":7: club without its city" "$work/err"
check "no save written" test ! -e "$work/none.sav"
expect_error "world without action" world
expect_error "export without file" world export
expect_error "export of another language" world export "$work/x" --lang de

finish sim_world
