#!/usr/bin/env python3
"""Writes a copy of a save image with some fields changed, finding each field
where `turvel-sim inspect` says it lies in the image (its "Layout").

    save_patch.py SIM IN OUT ASSIGNMENT...

An assignment is FIELD=VALUE, FIELD[INDEX]=VALUE or FIELD[INDEX].MEMBER=VALUE,
with the game state's names and indices: Cash=0, CurrentRound=40,
PlayerSeasonStats[17].InjuryRounds=5, TransferList[1].Slot=0.
"""
import json
import re
import subprocess
import sys

ASSIGNMENT = re.compile(r"^(\w+)(?:\[(\d+)\])?(?:\.(\w+))?=(-?\d+)$")


def place(layout, field, index, member):
    """The offset and length of a field, an entry of it or a member of an entry."""
    where = layout[field]
    offset, size = where["Offset"], where["Size"]
    if index is not None:
        if not 0 <= index - where["FirstIndex"] < size // where["Entry"]:
            raise SystemExit(f"{field}[{index}]: no such entry")
        offset += (index - where["FirstIndex"]) * where["Entry"]
        size = where["Entry"]
    if member is not None:
        offset += where["Members"][member]["Offset"]
        size = where["Members"][member]["Size"]
    return offset, size


def main(sim, source, target, assignments):
    state = json.loads(subprocess.run([sim, "inspect", source], capture_output=True, check=True).stdout)
    image = bytearray(open(source, "rb").read())
    for assignment in assignments:
        match = ASSIGNMENT.match(assignment)
        if not match:
            raise SystemExit(f"not an assignment: {assignment}")
        field, index, member, value = match.groups()
        offset, size = place(state["Layout"], field, None if index is None else int(index), member)
        image[offset:offset + size] = int(value).to_bytes(size, "little", signed=int(value) < 0)
    open(target, "wb").write(image)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
