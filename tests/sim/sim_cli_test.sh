#!/usr/bin/env bash
# Runs the real turvel-sim binary: its commands, their repeatability and errors.
set -u
sim="$1"
source "$(dirname "$0")/sim_test_lib.sh"

check "help" bash -c "'$sim' --help | grep -q 'turvel-sim quick --load FILE --home H --away A'"

# The same seed gives the same bytes; another seed other bytes.
check "new 1" "$sim" new --club 20 --seed 7 --save "$work/a.sav"
check "new 2" "$sim" new --seed 7 --save "$work/b.sav" --club 20
check "new 3" "$sim" new --club 20 --seed 8 --save "$work/c.sav"
check "image size" test "$(stat -c %s "$work/a.sav")" -eq 33280
check "same seed same bytes" cmp -s "$work/a.sav" "$work/b.sav"
check "other seed other bytes" bash -c "! cmp -s '$work/a.sav' '$work/c.sav'"

# inspect shows what new wrote.
check "inspect" bash -c "'$sim' inspect '$work/a.sav' > '$work/a.json'"
check "inspect fields" python3 - "$work/a.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
assert d["UserTeam"] == 20 and d["UserClub"].startswith("Ураган"), d["UserClub"]
assert d["SeasonYear"] == 2001 and d["CurrentRound"] == 1
assert d["SaveName"] == "Master Of Universe"
assert d["Slots"][0]["Tactic"] in range(4) and d["Slots"][19]["Tactic"] == 2
assert 20000 <= d["Cash"] <= 24900
assert len(d["Squads"]) == 32 and len(d["PlayerSeasonStats"]) == 576
assert sum(1 for c in d["Squads"] if c["Places"][17]["PlayerId"] == 0) == 10
assert all(o["Player"] for o in d["TransferList"])
assert sorted(x for t in d["CupTies"][:16] for x in t[:2]) == list(range(1, 33))
PY
# The layout inspect reports covers the image field by field, without gap or
# overlap, and reads back the values inspect shows.
check "inspect layout" python3 - "$work/a.json" "$work/a.sav" <<'PY'
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
image = open(sys.argv[2], "rb").read()
layout = d["Layout"]
end = 0
for field in sorted(layout.values(), key=lambda f: f["Offset"]):
    assert field["Offset"] == end, field
    end += field["Size"]
assert end == len(image) == 33280
def read(field, index=None, member=None):
    f = layout[field]
    offset, size = f["Offset"], f["Size"]
    if index is not None:
        offset, size = offset + (index - f["FirstIndex"]) * f["Entry"], f["Entry"]
    if member is not None:
        offset, size = offset + f["Members"][member]["Offset"], f["Members"][member]["Size"]
    return int.from_bytes(image[offset:offset + size], "little", signed=size == 4)
assert read("Cash") == d["Cash"] and read("UserTeam") == d["UserTeam"] and read("CurrentRound") == d["CurrentRound"]
assert read("Slots", 20, "ClubId") == d["Slots"][19]["ClubId"]
assert read("TransferList", 11, "Price") == d["TransferList"][10]["Price"]
assert read("Finance", 0, "Income") == d["Finance"][0][0]
PY
# A state written back from its image is the same: inspect of a copy is identical.
cp "$work/a.sav" "$work/copy.sav"
check "inspect stable" bash -c "'$sim' inspect '$work/copy.sav' | cmp -s - '$work/a.json'"

# quick: repeatable, in range, N lines.
check "quick" bash -c "'$sim' quick --load '$work/a.sav' --home 1 --away 20 --seed 3 --count 200 > '$work/q1'"
check "quick again" bash -c "'$sim' quick --load '$work/a.sav' --home 1 --away 20 --seed 3 --count 200 > '$work/q2'"
check "quick repeatable" cmp -s "$work/q1" "$work/q2"
check "quick lines" test "$(grep -cE '^[0-6]:[0-6]$' "$work/q1")" -eq 200

# Errors: one clear line and exit code 2.
head -c 1000 "$work/a.sav" >"$work/short.sav"
cat "$work/a.sav" "$work/a.sav" >"$work/long.sav"
# damaged IMAGE OFFSET BYTE: a copy of a.sav with one byte replaced
damaged() { cp "$work/a.sav" "$work/$1"; printf "\\$(printf %o "$3")" | dd of="$work/$1" bs=1 seek="$2" conv=notrunc status=none; }
damaged round0.sav 928 0
damaged club33.sav 865 33
damaged player.sav 1444 200
damaged tactic.sav 32900 9
expect_error "no command"
expect_error "unknown command" fly
expect_error "unknown option" new --club 3 --save "$work/x.sav" --fast
expect_error "club out of range" new --club 33 --save "$work/x.sav"
expect_error "club not a number" new --club three --save "$work/x.sav"
expect_error "missing save option" new --club 3
expect_error "seed negative" new --club 3 --seed -1 --save "$work/x.sav"
expect_error "missing file" inspect "$work/none.sav"
expect_error "short file" inspect "$work/short.sav"
expect_error "long file" quick --load "$work/long.sav" --home 1 --away 2
expect_error "same slots" quick --load "$work/a.sav" --home 4 --away 4
expect_error "away out of range" quick --load "$work/a.sav" --home 4 --away 0
expect_error "count out of range" quick --load "$work/a.sav" --home 4 --away 5 --count 0
expect_error "damaged round" inspect "$work/round0.sav"
expect_error "damaged club id" inspect "$work/club33.sav"
expect_error "damaged squad" inspect "$work/player.sav"
expect_error "damaged tactic" quick --load "$work/tactic.sav" --home 1 --away 2
expect_error "unwritable save" new --club 3 --save "$work/no/such/dir/x.sav"
expect_error "empty save name" new --club 3 --save ""
check "the empty name is named" grep -q 'needs a file name, and the name given is empty' "$work/err"
expect_error "empty name to load" inspect ""

# A number is a plain whole number within its option's range: trailing
# characters, a sign, blanks or a value beyond the type are refused with exit
# code 2 and a line naming the option.
#   bad_number OPTION VALUE ARGS...: the command ARGS with --OPTION VALUE added
bad_number() {
  local option=$1 value=$2
  shift 2
  expect_error "--$option \"$value\"" "$@" "--$option" "$value"
  check "--$option \"$value\" names the option" grep -q -- "^turvel-sim: --$option " "$work/err"
}
for value in 3x +3 " 3" "3 " "" 4294967299 99999999999999999999; do
  bad_number club "$value" new --save "$work/x.sav"
done
for value in 7abc +7 18446744073709551623; do bad_number seed "$value" new --club 3 --save "$work/x.sav"; done
for value in 2.5 0x10 4294967297; do bad_number weeks "$value" play --load "$work/a.sav"; done
for value in 1e3 "1 000" 4294967297; do bad_number count "$value" quick --load "$work/a.sav" --home 1 --away 2; done

# Files that are no saves are refused by type and size before they are read:
# one line, exit code 2, at once and in little memory.
mkdir "$work/folder.sav"
mkfifo "$work/pipe.sav"
ln -s /dev/zero "$work/zero.sav"
truncate -s 300M "$work/huge.sav"
expect_error "a folder" inspect "$work/folder.sav"
expect_error "a named pipe" inspect "$work/pipe.sav"
expect_error "a named pipe to play" play --load "$work/pipe.sav" --weeks 1
expect_error "a named pipe to quick" quick --load "$work/pipe.sav" --home 1 --away 2
expect_error "/dev/zero" inspect /dev/zero
expect_error "a link to /dev/zero" inspect "$work/zero.sav"
expect_error "a 300 MB file" inspect "$work/huge.sav"
check "a 300 MB file is not read" test "$(peak_kib "$sim" inspect "$work/huge.sav")" -lt 102400
expect_error "saving into a named pipe" new --club 3 --save "$work/pipe.sav"
expect_error "saving into a folder" new --club 3 --save "$work/folder.sav"
check "the pipe is still a pipe" test -p "$work/pipe.sav"

# A game at the check's cash limit plays on and saves a game the check accepts.
cp "$work/a.sav" "$work/rich.sav"
printf '\x00\xca\x9a\x3b' | dd of="$work/rich.sav" bs=1 seek=20292 conv=notrunc status=none  # 10^9
check "cash at the limit loads" bash -c "'$sim' inspect '$work/rich.sav' | grep -q '\"Cash\": 1000000000,'"
check "cash at the limit plays" bash -c "'$sim' play --load '$work/rich.sav' --weeks 3 --seed 5 --save '$work/richer.sav' >/dev/null"
check "and still loads" bash -c "'$sim' inspect '$work/richer.sav' | grep -q '\"Cash\": 1000000000,'"

# --save replaces its file as the game replaces a save. A planted link is
# refused and the file it names left alone; a file-size limit leaves the old
# file whole and no temporary file; a kill at a chosen step of the write
# leaves the old save or the new one whole.
saves="$work/saves"
mkdir "$saves"
printf 'victim' >"$saves/victim.txt"
ln -s victim.txt "$saves/link.sav"
ln -s missing.sav "$saves/dangling.sav"
expect_error "saving through a link" new --club 3 --save "$saves/link.sav"
check "the link is refused as a link" grep -q 'link.sav is a symbolic link$' "$work/err"
expect_error "saving through a link to a missing file" new --club 3 --save "$saves/dangling.sav"
check "the linked file is kept" test "$(cat "$saves/victim.txt")" = victim
check "both links are kept" test -L "$saves/link.sav" -a -L "$saves/dangling.sav"
check "nothing made at a link's end" test ! -e "$saves/missing.sav"
rm "$saves"/*

cp "$work/a.sav" "$saves/old.sav"
(ulimit -f 20 && exec "$sim" play --load "$saves/old.sav" --seed 3 --weeks 3 --save "$saves/old.sav") \
  >/dev/null 2>"$work/err"
code=$?
check "a file-size limit fails with code 2" test "$code" -eq 2
check "and says why" grep -q 'File too large' "$work/err"
check "the old save is kept whole" cmp -s "$work/a.sav" "$saves/old.sav"
check "no temporary file is left" test "$(ls -A "$saves")" = old.sav

# killed_at CALLS N SAVE NAME: turvel-sim replaces a copy of a.sav with a new
# game of club 5, killed on entering the Nth of the system calls CALLS; the
# file must then be SAVE, byte for byte.
"$sim" new --club 5 --seed 9 --save "$work/new.sav"
killed_at() {
  rm -f "$saves"/*
  cp "$work/a.sav" "$saves/old.sav"
  # The subshell reports the kill's exit code; its shell's word on the kill goes nowhere.
  local code
  code=$( (strace -f -qq -o /dev/null -e trace="$1" -e inject="$1:signal=KILL:when=$2" \
    "$sim" new --club 5 --seed 9 --save "$saves/old.sav" >/dev/null 2>&1; echo $?) 2>/dev/null)
  check "$4: killed" test "$code" -eq 137
  check "$4: the file is $3" cmp -s "$work/$3" "$saves/old.sav"
}
if command -v strace >/dev/null; then
  killed_at write 1 a.sav "before the write"
  killed_at fsync,fdatasync 1 a.sav "between the write and the sync"
  killed_at rename,renameat,renameat2 1 a.sav "between the sync and the rename"
  killed_at fsync,fdatasync 2 new.sav "between the rename and the folder's sync"
  # A three-week run killed on its way to the rename keeps the save it started from.
  rm -f "$saves"/*
  cp "$work/a.sav" "$saves/old.sav"
  renames=rename,renameat,renameat2
  code=$( (strace -f -qq -o /dev/null -e trace=$renames -e inject=$renames:signal=KILL \
    "$sim" play --load "$saves/old.sav" --seed 3 --weeks 3 --save "$saves/old.sav" >/dev/null 2>&1
    echo $?) 2>/dev/null)
  check "play killed before the rename" test "$code" -eq 137
  check "play killed before the rename keeps the old save" cmp -s "$work/a.sav" "$saves/old.sav"
else
  check "strace is installed (scripts/setup installs it)" false
fi

finish sim_cli
