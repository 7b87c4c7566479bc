#!/usr/bin/env bash
# Pinned careers: fixed-seed runs of `turvel-sim play` compared with the texts
# kept in the data folder. The texts hold the league tables, the cup winner,
# the user's cash and the messages, and a digest of the final state, so any
# change in the order or number of random draws shows as a readable diff.
#
#   sim_pinned_test.sh TURVEL_SIM DATA_FOLDER            compare
#   sim_pinned_test.sh TURVEL_SIM DATA_FOLDER --update   rewrite the texts
set -u
sim="$1"
data="$2"
mode="${3:-}"
source "$(dirname "$0")/sim_test_lib.sh"

# pinned NAME ARGS...: the text of one run, compared with DATA_FOLDER/NAME.txt
pinned() {
  local name=$1
  shift
  local text="$work/$name.txt"
  {
    echo "\$ turvel-sim $*"
    "$sim" "$@" --save "$work/$name.sav"
    echo "final state sha256: $(sha256sum "$work/$name.sav" | cut -d' ' -f1)"
  } >"$text"
  if [ "$mode" = "--update" ]; then
    cp "$text" "$data/$name.txt"
    echo "updated $data/$name.txt"
  else
    check "$name" diff -u "$data/$name.txt" "$text"
  fi
}

pinned pinned_season play --club 20 --seed 1 --seasons 1 --report
pinned pinned_live_week play --club 20 --seed 1 --weeks 1 --live --report
pinned pinned_career play --club 20 --seed 1 --career

finish sim_pinned
