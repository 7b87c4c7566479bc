#!/usr/bin/env bash
# Runs `turvel-sim odds`: the odds of one match as text and JSON, agreeing with
# sampled quick results; the odds of a whole round by the fixture table, with
# the user's cup tie on a cup day; and the errors.
set -u
sim="$1"
source "$(dirname "$0")/sim_test_lib.sh"

check "help" bash -c "'$sim' --help | grep -q 'turvel-sim odds --load FILE (--home H --away A | --round) \[--json\]'"

check "new game" "$sim" new --club 20 --seed 7 --save "$work/a.sav"
check "text" bash -c "'$sim' odds --load '$work/a.sav' --home 1 --away 20 > '$work/odds.txt'"
check "text grid" test "$(grep -cE '^    [0-6]( +(-|0\.[0-9]{6})){7}$' "$work/odds.txt")" -eq 7
check "text outcomes" grep -qE '^  home win 0\.[0-9]{6}, draw 0\.[0-9]{6}, away win 0\.[0-9]{6}$' "$work/odds.txt"
check "text sides" grep -qE '^  away: slot 20, Ураган \(Тверь\), "Защита", lines: keeper [0-9]+, ' "$work/odds.txt"

# The JSON odds sum to 1 and agree with 20000 quick results of the same match.
check "json" bash -c "'$sim' odds --load '$work/a.sav' --home 1 --away 20 --json > '$work/odds.json'"
check "sampled" bash -c "'$sim' quick --load '$work/a.sav' --home 1 --away 20 --seed 5 --count 20000 > '$work/quick.txt'"
check "json agrees with the samples" python3 - "$work/odds.json" "$work/quick.txt" <<'PY'
import collections, json, math, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
scores = d["Scores"]
assert len(scores) == 7 and all(len(row) == 7 for row in scores)
assert abs(sum(map(sum, scores)) - 1) < 1e-12
assert abs(d["HomeWin"] - sum(scores[h][a] for h in range(7) for a in range(h))) < 1e-12
assert abs(d["Draw"] - sum(scores[k][k] for k in range(7))) < 1e-12
assert d["Home"]["Slot"] == 1 and d["Away"]["TacticName"] == "Защита" and len(d["Away"]["LineStrength"]) == 4
counts = collections.Counter(tuple(map(int, line.split(":"))) for line in open(sys.argv[2]))
n = sum(counts.values())
for h in range(7):
    for a in range(7):
        p = scores[h][a]
        assert abs(counts[(h, a)] - n * p) <= 4 * math.sqrt(n * p * (1 - p)), (h, a, counts[(h, a)], n * p)
PY

# A round: 8 matches per league by the fixture table, each club of a league once.
#   league_round JSON ROUND [HOME1 AWAY1 HOME2 AWAY2]: the odds of ROUND, no cup
#   day, and the first match of each league between those slots when given
league_round() {
  python3 - "$@" <<'PY'
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
assert d["Round"] == int(sys.argv[2]) and d["CupStage"] is None, (d["Round"], d["CupStage"])
m = d["Matches"]
assert len(m) == 16 and all(x["Competition"] == "league" for x in m)
firsts = [int(s) for s in sys.argv[3:]]
if firsts:
    assert [m[0]["Home"]["Slot"], m[0]["Away"]["Slot"], m[8]["Home"]["Slot"], m[8]["Away"]["Slot"]] == firsts
for league, first in ((1, 0), (2, 8)):
    slots = sorted(s for x in m[first:first + 8] for s in (x["Home"]["Slot"], x["Away"]["Slot"]))
    assert slots == list(range(16 * league - 15, 16 * league + 1)), slots
    assert all(x["League"] == league for x in m[first:first + 8])
assert all(abs(sum(map(sum, x["Scores"])) - 1) < 1e-12 for x in m)
PY
}
# Round 1 is no cup day.
check "round 1" bash -c "'$sim' odds --load '$work/a.sav' --round --json > '$work/r1.json'"
check "round 1 matches" league_round "$work/r1.json" 1 1 2 17 18
check "round 1 text" bash -c "'$sim' odds --load '$work/a.sav' --round | grep -c '^  home win ' | grep -qx 16"
# Round 30, the season's last, still has its odds.
check "to round 30" bash -c "'$sim' play --club 20 --seed 1 --weeks 29 --save '$work/r30.sav' >/dev/null"
check "last round" bash -c "'$sim' odds --load '$work/r30.sav' --round --json > '$work/r30.json'"
check "last round matches" league_round "$work/r30.json" 30
check "last round text" bash -c "'$sim' odds --load '$work/r30.sav' --round | head -n 1 | grep -qx 'Round 30 of 2001'"

# Round 6, a cup day: the user's tie comes last, never level.
check "to round 6" bash -c "'$sim' play --club 20 --seed 1 --weeks 5 --save '$work/r6.sav' >/dev/null"
check "cup day" bash -c "'$sim' odds --load '$work/r6.sav' --round --json > '$work/r6.json'"
check "cup tie" python3 - "$work/r6.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
assert d["Round"] == 6 and d["CupStage"] == "1/16 финала"
cup = d["Matches"][-1]
assert len(d["Matches"]) == 17 and cup["Competition"] == "cup" and "not level" in cup["Note"]
assert 20 in (cup["Home"]["Slot"], cup["Away"]["Slot"])
assert cup["Draw"] == 0 and all(cup["Scores"][k][k] == 0 for k in range(7))
assert abs(cup["HomeWin"] + cup["AwayWin"] - 1) < 1e-12
PY
check "cup day text" bash -c "'$sim' odds --load '$work/r6.sav' --round | grep -q '^Cup, 1/16 финала: the user.s tie; .*first score that is not level'"
# Round 11 of this career: the user's club lost its first tie.
check "to round 11" bash -c "'$sim' play --club 20 --seed 1 --weeks 10 --save '$work/r11.sav' >/dev/null"
check "out of the cup" bash -c "'$sim' odds --load '$work/r11.sav' --round | grep -qx 'Cup, 1/8 финала: the user.s club is out of the cup'"
check "out of the cup json" bash -c "'$sim' odds --load '$work/r11.sav' --round --json |
  python3 -c 'import json, sys; d = json.load(sys.stdin); assert len(d[\"Matches\"]) == 16 and d[\"CupStage\"] == \"1/8 финала\"'"

# Errors: one clear line and exit code 2.
check "to the season end" bash -c "'$sim' play --club 20 --seed 1 --seasons 1 --save '$work/over.sav' >/dev/null"
check "the season end is round 31" bash -c "'$sim' inspect '$work/over.sav' | grep -q '^  \"CurrentRound\": 31,'"
cp "$work/a.sav" "$work/damaged.sav"
printf '\050' | dd of="$work/damaged.sav" bs=1 seek=928 conv=notrunc status=none
expect_error "season over" odds --load "$work/over.sav" --round
expect_error "home out of range" odds --load "$work/a.sav" --home 0 --away 2
expect_error "away out of range" odds --load "$work/a.sav" --home 1 --away 33
expect_error "same slot twice" odds --load "$work/a.sav" --home 5 --away 5
expect_error "no away" odds --load "$work/a.sav" --home 5
expect_error "round and slots" odds --load "$work/a.sav" --round --home 1 --away 2
expect_error "no load" odds --home 1 --away 2
expect_error "missing file" odds --load "$work/none.sav" --home 1 --away 2
expect_error "damaged file" odds --load "$work/damaged.sav" --home 1 --away 2
expect_error "unknown option" odds --load "$work/a.sav" --home 1 --away 2 --fast

finish sim_odds
