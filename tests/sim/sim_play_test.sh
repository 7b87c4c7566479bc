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

# A game that ends: fired or bankrupt clubs start again with slot 20, and the report says so.
check "restart reported" bash -c "'$sim' play --club 32 --seed 2 --career --report | grep -q '^\*\*\* .*a new game starts with the club in slot 20'"

# Every goalkeeper of the user hurt: with money the autopilot buys one from the
# transfer list and plays on; with no goalkeeper on the list and no cash it
# cannot field an eleven: exit code 3 and the reason.
check "injure keepers" python3 - "$work/w.sav" "$work" "$(dirname "$0")/../../assets/names/positions.txt" <<'PY'
import struct, sys
image = bytearray(open(sys.argv[1], "rb").read())
roles = [int(x) for line in open(sys.argv[3], encoding="utf-8") if not line.startswith("#") for x in line.split()]
user = image[20297]
club = image[864 + 2 * (user - 1) + 1]
for place in range(18):
    player = struct.unpack_from("<i", image, 1444 + 72 * (club - 1) + 4 * place)[0]
    if player > 0 and roles[player - 1] == 1:
        image[29544 + 3 * (player - 1) + 2] = 5
struct.pack_into("<i", image, 20292, 200000)  # cash
open(sys.argv[2] + "/hurt-rich.sav", "wb").write(image)
struct.pack_into("<i", image, 20292, 0)
for offer in range(2):  # the two goalkeeper offers
    struct.pack_into("<i", image, 608 + 12 * offer, 0)
open(sys.argv[2] + "/hurt-stuck.sav", "wb").write(image)
PY
check "keeper bought" bash -c "'$sim' play --load '$work/hurt-rich.sav' --seed 4 --weeks 1 | grep -q '^1 weeks played; now 2001, round 9'"
expect_exit 3 "no legal eleven" play --load "$work/hurt-stuck.sav" --weeks 1
check "reason given" grep -q 'no fit goalkeeper; the transfer list offers no fit goalkeeper' "$work/err"

# Live matches: the same seed plays the same weeks; every user's match is listed
# once, none stalls, and the live score replaces the quick one in the tables.
check "help live" bash -c "'$sim' --help | grep -q -- '--live plays the user'"
check "live weeks" bash -c "'$sim' play --club 20 --seed 1 --weeks 8 --live > '$work/live.txt'"
check "live weeks again" bash -c "'$sim' play --club 20 --seed 1 --weeks 8 --live | cmp -s - '$work/live.txt'"
check "live count" grep -qx 'live matches: 9, decided in extra time: [0-9]*, closed after the extra time: [0-9]*, stalled: 0' "$work/live.txt"
check "live report" bash -c "'$sim' play --club 20 --seed 1 --weeks 8 --live --report > '$work/live_report.txt'"
check "live report lists nine matches" test "$(grep -cE '^  round +[0-9]+ (league|cup) +.* [0-9]+:[0-9]+ \(quick [0-9]+:[0-9]+\), ' "$work/live_report.txt")" -eq 9
check "live report's last lines" bash -c "tail -2 '$work/live_report.txt' | cmp -s - <(tail -2 '$work/live.txt')"
check "quick report has no live lines" bash -c "! '$sim' play --club 20 --seed 1 --weeks 8 --report | grep -q '^Live matches'"
# Seeds whose first season has a cup tie decided by a golden goal, and one still
# level after the extra time.
check "live season" bash -c "'$sim' play --club 20 --seed 3 --seasons 1 --live --report > '$work/live_season.txt'"
check "live season counts" grep -qE '^live matches: 3[0-5], decided in extra time: 1, .*stalled: 0$' "$work/live_season.txt"
check "golden goal listed" grep -qE '^  round  6 cup .* golden goal, final whistle at (9[2-9]|1[01][0-9]|120):00$' "$work/live_season.txt"
check "closed after the extra time listed" bash -c "'$sim' play --club 20 --seed 6 --seasons 1 --live --report |
  grep -qE '^  round  6 cup .* level ([0-9]+):\\1, closed at 121:00 after the extra time$'"

# Errors: one clear line and exit code 2.
expect_exit 2 "no club or load" play --weeks 3
expect_exit 2 "club and load" play --club 3 --load "$work/w.sav" --weeks 3
expect_exit 2 "no length" play --club 3
expect_exit 2 "two lengths" play --club 3 --weeks 3 --career
expect_exit 2 "club out of range" play --club 0 --weeks 3
expect_exit 2 "weeks out of range" play --club 3 --weeks 0
expect_exit 2 "missing load file" play --load "$work/none.sav" --weeks 3
# A save whose round is out of range (byte 928 := 40) is refused before any week is played.
cp "$work/w.sav" "$work/damaged.sav"
printf '\050' | dd of="$work/damaged.sav" bs=1 seek=928 conv=notrunc status=none
expect_exit 2 "damaged load file" play --load "$work/damaged.sav" --weeks 3
expect_exit 2 "unknown option" play --club 3 --weeks 3 --fast

finish sim_play
