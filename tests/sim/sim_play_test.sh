#!/usr/bin/env bash
# Runs `turvel-sim play`: whole careers with the report, repeatability, saving,
# loading, the squad that cannot field an eleven, and the errors.
set -u
sim="$1"
source "$(dirname "$0")/sim_test_lib.sh"

check "help" bash -c "'$sim' --help | grep -q 'turvel-sim play (--club N | --load FILE)'"

# A whole career of the default club prints eleven seasons, 2001 to 2011.
check "career" bash -c "'$sim' play --club 20 --seed 1 --career --report > '$work/career.txt'"
check "eleven seasons" test "$(grep -c '^=== Season ' "$work/career.txt")" -eq 11
check "seasons in order" bash -c "grep -o '^=== Season [0-9]*' '$work/career.txt' | cut -d' ' -f3 | tr '\n' ' ' |
  grep -qx '2001 2002 2003 2004 2005 2006 2007 2008 2009 2010 2011 '"
check "both tables per season" test "$(grep -c '^Высшая лига$' "$work/career.txt")" -eq 11 -a \
  "$(grep -c '^Первая лига$' "$work/career.txt")" -eq 11
check "table rows" test "$(grep -cE '^(1[0-6]| [1-9])\. ' "$work/career.txt")" -eq $((11 * 32))
check "cup winners" test "$(grep -c '^Cup winner: ' "$work/career.txt")" -eq 11
check "user lines" test "$(grep -cE '^User: .*, place [0-9]+ of the (top|first) league, cash -?[0-9]+ \$$' "$work/career.txt")" -eq 11
check "messages with Russian lines" grep -qE '^  \[1(02|07|08|10)\] .*(пропустит|TV|спонсоров|штраф|грубую)' "$work/career.txt"
check "stops at round 31 of 2011" grep -q 'now 2011, round 31' "$work/career.txt"

# The same seed plays the same career.
check "career again" bash -c "'$sim' play --club 20 --seed 1 --career --report | cmp -s - '$work/career.txt'"

# Weeks: one press each; the final state is saved and can be played on.
check "weeks save" "$sim" play --club 5 --seed 2 --weeks 7 --save "$work/w.sav"
check "weeks state" bash -c "'$sim' inspect '$work/w.sav' | grep -q '\"CurrentRound\": 8'"
check "load and play on" bash -c "'$sim' play --load '$work/w.sav' --seed 3 --seasons 1 --save '$work/s.sav' --report > '$work/s.txt'"
check "one season from the load" test "$(grep -c '^=== Season ' "$work/s.txt")" -eq 1
check "season finished" bash -c "'$sim' inspect '$work/s.sav' | grep -q '\"CurrentRound\": 31'"
check "next press starts the new season" bash -c "'$sim' play --load '$work/s.sav' --seed 3 --weeks 1 --save '$work/n.sav' >/dev/null &&
  '$sim' inspect '$work/n.sav' | grep -q '\"SeasonYear\": 2002'"

# Saves changed on purpose are written by save_patch.py, which finds every field
# where `turvel-sim inspect` reports it in the image.
patch="$(dirname "$0")/save_patch.py"

# A game that ends starts again with slot 20, and the report says so: here a
# club that is bankrupt after its week.
check "make bankrupt" python3 "$patch" "$sim" "$work/w.sav" "$work/broke.sav" Cash=-100000
check "bankruptcy reported" bash -c "'$sim' play --load '$work/broke.sav' --seed 2 --weeks 1 --report |
  grep -qx '\*\*\* bankrupt in round 8 of 2001: a new game starts with the club in slot 20 \*\*\*'"

# Every goalkeeper of the user hurt: with money the autopilot buys one from the
# transfer list and plays on; with no goalkeeper on the list and no cash a fit
# field player keeps goal and the week is played. With every player hurt and
# no way to buy a fit eleven, the week is played with the injured, and a
# message says what would heal them.
"$sim" inspect "$work/w.sav" >"$work/w.json"
hurt() {  # keepers|everyone: the assignments that hurt those players of the user's squad
  python3 - "$work/w.json" "$(dirname "$0")/../../assets/names/positions.txt" "$1" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
roles = [int(x) for line in open(sys.argv[2], encoding="utf-8") if not line.startswith("#") for x in line.split()]
club = state["Slots"][state["UserTeam"] - 1]["ClubId"]
squad = [p["PlayerId"] for p in state["Squads"][club - 1]["Places"] if p["PlayerId"] > 0]
hurt = [p for p in squad if sys.argv[3] == "everyone" or roles[p - 1] == 1]
print(" ".join(f"PlayerSeasonStats[{p}].InjuryRounds=5" for p in hurt))
PY
}
keepers=$(hurt keepers)
everyone=$(hurt everyone)
check "the user's keepers found" test -n "$keepers"
# shellcheck disable=SC2086 # one assignment per keeper
check "injure keepers, rich" python3 "$patch" "$sim" "$work/w.sav" "$work/hurt-rich.sav" $keepers Cash=200000
# Offers 1 and 2 are the goalkeepers of the transfer list.
check "no keeper offered, no cash" python3 "$patch" "$sim" "$work/hurt-rich.sav" "$work/hurt-stuck.sav" \
  Cash=0 'TransferList[1].Slot=0' 'TransferList[2].Slot=0'
check "keeper bought" bash -c "'$sim' play --load '$work/hurt-rich.sav' --seed 4 --weeks 1 | grep -q '^1 weeks played; now 2001, round 9'"
check "a field player keeps goal" bash -c "'$sim' play --load '$work/hurt-stuck.sav' --seed 4 --weeks 1 --save '$work/stand-in.sav' |
  grep -q '^1 weeks played; now 2001, round 9'"
"$sim" inspect "$work/stand-in.sav" >"$work/stand-in.json"
check "place 1 holds a field player" python3 - "$work/stand-in.json" "$(dirname "$0")/../../assets/names/positions.txt" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
roles = [int(x) for line in open(sys.argv[2], encoding="utf-8") if not line.startswith("#") for x in line.split()]
club = state["Slots"][state["UserTeam"] - 1]["ClubId"]
sys.exit(0 if roles[state["Squads"][club - 1]["Places"][0]["PlayerId"] - 1] != 1 else 1)
PY
# A career that once stopped in 2001: both goalkeepers hurt, too little cash
# for the one offered, and the week's one sale used.
check "the career without a fit goalkeeper goes on" bash -c "'$sim' play --club 23 --seed 942361 --career |
  grep -q 'now 2011, round 31'"
# shellcheck disable=SC2086 # one assignment per player
check "everyone hurt" python3 "$patch" "$sim" "$work/hurt-stuck.sav" "$work/hurt-all.sav" $everyone
check "everyone hurt: the week is played" bash -c "'$sim' play --load '$work/hurt-all.sav' --seed 4 --weeks 1 --report >'$work/hurt-all.txt'"
check "everyone hurt: round 9 reached" grep -q '^1 weeks played; now 2001, round 9' "$work/hurt-all.txt"
check "everyone hurt: the message says so" grep -qF '[111] Здоровых футболистов мало: | больные играют эту неделю. | Наймите врачей для больных.' "$work/hurt-all.txt"

# Nine fit field players, no money for the cheapest fit one, a full squad, the
# round's one sale used and no medical staff: no action can cure the week's
# refusal, so the week is played with the fittest players, and the career
# goes on to its end.
check "a new game" "$sim" new --club 20 --seed 7 --save "$work/fresh.sav"
"$sim" inspect "$work/fresh.sav" >"$work/fresh.json"
stuck=$(python3 - "$work/fresh.json" "$(dirname "$0")/../../assets/names/positions.txt" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
roles = [int(x) for line in open(sys.argv[2], encoding="utf-8") if not line.startswith("#") for x in line.split()]
club = state["Slots"][state["UserTeam"] - 1]["ClubId"]
squad = [p["PlayerId"] for p in state["Squads"][club - 1]["Places"] if p["PlayerId"] > 0]
assert len(squad) == 18, "the squad is full"
field = [p for p in squad if roles[p - 1] != 1]
medical = state["Layout"]["Finance"]["FirstIndex"] + 1
print(" ".join([f"PlayerSeasonStats[{p}].InjuryRounds=5" for p in field[9:]] +
               ["Cash=100", "SellScreenUsed=1", f"Finance[{medical}].Expense=0"]))
PY
)
check "the stuck week found" test -n "$stuck"
# shellcheck disable=SC2086 # one assignment per word
check "plant the stuck week" python3 "$patch" "$sim" "$work/fresh.sav" "$work/stuck.sav" $stuck
check "the stuck week is played" bash -c "'$sim' play --load '$work/stuck.sav' --seed 4 --weeks 1 --report >'$work/stuck.txt'"
check "the stuck week: round 2 reached" grep -q '^1 weeks played; now 2001, round 2' "$work/stuck.txt"
check "the stuck week: the message says what heals" grep -qF '[111] Здоровых футболистов мало: | больные играют эту неделю. | Наймите врачей для больных.' "$work/stuck.txt"
check "the stuck game plays to its end" bash -c "'$sim' play --load '$work/stuck.sav' --seed 4 --career | grep -q 'now 2011, round 31'"

# Sales left the squad ten men, a goalkeeper and nine field players, with no
# money for the cheapest fit player on the transfer list, the round's one sale
# used and no medical staff: no action fills the eleven, so the week is played with the ten,
# a message says so and what would fill it, and the career goes on to its end.
check "the short squad planted" python3 - "$work/fresh.json" "$(dirname "$0")/../../assets/names/positions.txt" \
  "$work/fresh.sav" "$work/short-squad.sav" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
roles = [int(x) for line in open(sys.argv[2], encoding="utf-8") if not line.startswith("#") for x in line.split()]
club = state["Slots"][state["UserTeam"] - 1]["ClubId"]
squad = [p["PlayerId"] for p in state["Squads"][club - 1]["Places"] if p["PlayerId"] > 0]
men = [p for p in squad if roles[p - 1] == 1][:1] + [p for p in squad if roles[p - 1] != 1][:9]
squads = state["Layout"]["Squads"]
size = squads["Entry"] // 18
start = squads["Offset"] + (club - squads["FirstIndex"]) * squads["Entry"]
image = bytearray(open(sys.argv[3], "rb").read())
for place in range(18):
    player = men[place] if place < len(men) else 0
    image[start + place * size:start + (place + 1) * size] = player.to_bytes(size, "little")
open(sys.argv[4], "wb").write(image)
PY
medical=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["Layout"]["Finance"]["FirstIndex"] + 1)' "$work/fresh.json")
check "the short squad's week planted" python3 "$patch" "$sim" "$work/short-squad.sav" "$work/short.sav" \
  Cash=100 SellScreenUsed=1 "Finance[$medical].Expense=0"
check "the short week is played" bash -c "'$sim' play --load '$work/short.sav' --seed 4 --weeks 1 --report >'$work/short.txt'"
check "the short week: round 2 reached" grep -q '^1 weeks played; now 2001, round 2' "$work/short.txt"
check "the short week: the message says what fills the eleven" \
  grep -qF '[112] Футболистов меньше 11: | играет неполный состав. | Купите новых футболистов.' "$work/short.txt"
check "the short game plays to its end" bash -c "'$sim' play --load '$work/short.sav' --seed 4 --career | grep -q 'now 2011, round 31'"

# The user's club last in the first league when the season ends: the season's
# block, then the firing and a new game. The user takes over the club standing
# last; offers from that club, which a user's club never makes, are withdrawn.
"$sim" inspect "$work/s.sav" >"$work/s.json"
last=$(python3 - "$work/s.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
last = state["StandingOrder"][31]
offers = [k + 1 for k, offer in enumerate(state["TransferList"]) if offer["Slot"] == last]
print(" ".join([f"UserTeam={last}"] + [f"TransferList[{k}].Slot=0" for k in offers]))
PY
)
check "last club found" test -n "$last"
# shellcheck disable=SC2086 # one assignment per word
check "take over the last club" python3 "$patch" "$sim" "$work/s.sav" "$work/last.sav" $last
check "firing reported" bash -c "'$sim' play --load '$work/last.sav' --seed 2 --weeks 1 --report |
  grep -qx '\*\*\* fired: last in the first league: a new game starts with the club in slot 20 \*\*\*'"

# Live matches: the same seed plays the same weeks; every user's match is listed
# once, none stalls, and the live score replaces the quick one in the tables.
check "help live" bash -c "'$sim' --help | grep -q -- '--live plays the user'"
check "live weeks" bash -c "'$sim' play --club 20 --seed 1 --weeks 8 --live > '$work/live.txt'"
check "live weeks again" bash -c "'$sim' play --club 20 --seed 1 --weeks 8 --live | cmp -s - '$work/live.txt'"
# Eight weeks hold eight league matches and the 1/16 final of round 6, which every club plays.
check "live count" grep -qx 'live matches: 9, decided in extra time: [0-9]*, closed after the extra time: [0-9]*, stalled: 0' "$work/live.txt"
check "live report" bash -c "'$sim' play --club 20 --seed 1 --weeks 8 --live --report > '$work/live_report.txt'"
check "live report lists nine matches" test "$(grep -cE '^  round +[0-9]+ (league|cup) +.* [0-9]+:[0-9]+ \(quick [0-9]+:[0-9]+\), ' "$work/live_report.txt")" -eq 9
check "live report's last lines" bash -c "tail -2 '$work/live_report.txt' | cmp -s - <(tail -2 '$work/live.txt')"
check "quick report has no live lines" bash -c "! '$sim' play --club 20 --seed 1 --weeks 8 --report | grep -q '^Live matches'"
# Live seasons: the closing line counts the matches listed, every ending after
# 90 minutes is a cup tie, decided by one golden goal or still level when closed
# after the extra time and then completed to a winner. The seeds are searched,
# not fixed: the first ones give ties of both kinds, whatever the order of the
# random draws.
golden=0
closed=0
for seed in $(seq 1 20); do
  check "live season $seed" bash -c "'$sim' play --club 20 --seed $seed --seasons 1 --live --report > '$work/live_season.txt'"
  check "live season $seed lists its matches as counted" python3 - "$work/live_season.txt" <<'PY'
import re, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
match = re.compile(r"^  round +(\d+) (league|cup) +.* (\d+):(\d+) \(quick (\d+):(\d+)\), (.*)$")
played = [m.groups() for m in map(match.match, lines) if m]
summary = [l for l in lines if l.startswith("live matches: ")]
assert len(summary) == 1, summary
total, extra, closed, stalled = map(int, re.findall(r"\d+", summary[0]))
assert (total, stalled) == (len(played), 0), summary
assert sum(1 for p in played if p[1] == "league") == 30
cup_rounds = [int(p[0]) for p in played if p[1] == "cup"]
assert cup_rounds == [6, 11, 16, 21, 26][:len(cup_rounds)] and cup_rounds, cup_rounds  # until knocked out
golden = closed_seen = 0
for round_, kind, a, b, qa, qb, ending in played:
    a, b = int(a), int(b)
    if ending == "final whistle at 90:00":
        assert kind == "league" or a != b, (round_, ending)
    elif m := re.fullmatch(r"golden goal, final whistle at (\d+):00", ending):
        assert kind == "cup" and 90 < int(m[1]) <= 120 and abs(a - b) == 1, (round_, ending)
        golden += 1
    elif m := re.fullmatch(r"level (\d+):\1, closed at 121:00 after the extra time", ending):
        assert kind == "cup" and a != b and min(a, b) >= int(m[1]), (round_, ending)
        closed_seen += 1
    else:
        raise AssertionError((round_, ending))
assert (golden, closed_seen) == (extra, closed), summary
PY
  grep -q ', golden goal, ' "$work/live_season.txt" && golden=1
  grep -q ' after the extra time$' "$work/live_season.txt" && closed=1
  [ "$golden" -eq 1 ] && [ "$closed" -eq 1 ] && break
done
check "a tie decided by a golden goal" test "$golden" -eq 1
check "a tie still level after the extra time" test "$closed" -eq 1

# Errors: one clear line and exit code 2.
expect_exit 2 "no club or load" play --weeks 3
expect_exit 2 "club and load" play --club 3 --load "$work/w.sav" --weeks 3
expect_exit 2 "no length" play --club 3
expect_exit 2 "two lengths" play --club 3 --weeks 3 --career
expect_exit 2 "club out of range" play --club 0 --weeks 3
expect_exit 2 "weeks out of range" play --club 3 --weeks 0
expect_exit 2 "missing load file" play --load "$work/none.sav" --weeks 3
# A save whose round is out of range is refused before any week is played.
check "damage the round" python3 "$patch" "$sim" "$work/w.sav" "$work/damaged.sav" CurrentRound=40
expect_exit 2 "damaged load file" play --load "$work/damaged.sav" --weeks 3
expect_exit 2 "unknown option" play --club 3 --weeks 3 --fast

finish sim_play
