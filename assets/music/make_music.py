#!/usr/bin/env python3
"""Writes the game's five tunes as Standard MIDI Files (format 1), beside itself.

MANIM   the live match: a brisk loop with drums
MSHOW   the season show: a festive march
MWIN    a victory: a short brass fanfare
MGOVER  game over: a slow falling lament in minor
MABOUT2 the about box: a light piano tune over strings
"""
import os
import struct

TICKS = 240  # ticks per quarter note
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUMS = {"k": 36, "s": 38, "h": 42, "o": 46, "c": 49}  # kick, snare, hats, open hat, crash


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46."""
    base = NOTE_INDEX[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


class Track:
    """Collects timed events of one track and writes them as a chunk."""

    def __init__(self):
        self.events = []  # (tick, order, bytes)

    def add(self, tick, data, order=1):
        self.events.append((tick, order, bytes(data)))

    def note(self, tick, channel, key, length, velocity):
        self.add(tick, [0x90 | channel, key, velocity])
        self.add(tick + length, [0x80 | channel, key, 0], order=0)

    def chunk(self):
        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += var_len(tick - now) + data
            now = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def melody(track, channel, notes, velocity, start=0, legato=0.9):
    """notes: 'E5:1 G5:.5 r:.5 ...' with lengths in quarter notes; chords as 'C4+E4:2'."""
    tick = start
    for token in notes.split():
        name, beats = token.split(":")
        length = int(float(beats) * TICKS)
        if name != "r":
            for key in name.split("+"):
                track.note(tick, channel, pitch(key), int(length * legato), velocity)
        tick += length
    return tick


def drums(track, pattern, bars, velocity, start=0):
    """pattern: one bar of sixteenth steps per drum, e.g. {'k': 'x...x...', ...}."""
    for bar in range(bars):
        for drum, steps in pattern.items():
            for i, step in enumerate(steps):
                if step != ".":
                    accent = velocity if step == "X" else velocity - 20
                    tick = start + bar * 4 * TICKS + i * TICKS // 4
                    track.note(tick, 9, DRUMS[drum], TICKS // 8, accent)


def song(name, bpm, parts):
    """parts: list of (channel, program or None, callback(track)); writes name.mid."""
    meta = Track()
    meta.add(0, [0xFF, 0x51, 0x03] + list((60_000_000 // bpm).to_bytes(3, "big")))
    meta.add(0, [0xFF, 0x58, 0x04, 4, 2, 24, 8])
    meta.add(0, [0xFF, 0x03, len(name)] + list(name.encode()))
    tracks = [meta]
    for channel, program, write in parts:
        track = Track()
        if program is not None:
            track.add(0, [0xC0 | channel, program], order=0)
        track.add(0, [0xB0 | channel, 7, 110], order=0)
        write(track)
        tracks.append(track)
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    with open(name + ".mid", "wb") as out:
        out.write(header + b"".join(t.chunk() for t in tracks))


def write_bass(track, channel, chords, beats_each, velocity, start=0):
    """Root and fifth of each chord in turn, in eighth notes, in the second octave."""
    tick = start
    eighth = TICKS // 2
    for root in chords:
        low = pitch(root + "2")
        for i in range(int(beats_each * 2)):
            key = low if i % 2 == 0 else low + 7
            track.note(tick, channel, key, int(eighth * 0.8), velocity)
            tick += eighth


def make_manim():
    lead = ("E5:.5 G5:.5 A5:1 G5:.5 E5:.5 D5:1 "
            "C5:.5 D5:.5 E5:.5 G5:.5 E5:1 r:1 "
            "E5:.5 G5:.5 A5:1 C6:.5 A5:.5 G5:1 "
            "E5:.5 D5:.5 C5:.5 D5:.5 C5:1 r:1 ") * 2
    chords = ["C", "G", "A", "F", "C", "G", "F", "C"] * 2
    beat = {"k": "X...x...X...x...", "s": "....X.......X...", "h": "x.x.x.x.x.x.x.x."}
    song("MANIM", 144, [
        (0, 81, lambda t: melody(t, 0, lead, 96)),          # lead synth
        (1, 38, lambda t: write_bass(t, 1, chords, 2, 100)),  # synth bass
        (9, None, lambda t: drums(t, beat, 16, 100)),
    ])


def make_mshow():
    tune = ("G4:1 C5:1 E5:1.5 D5:.5 C5:1 E5:1 G5:2 "
            "A5:1 G5:1 F5:1 E5:1 D5:3 r:1 "
            "G4:1 C5:1 E5:1.5 D5:.5 C5:1 E5:1 G5:2 "
            "A5:1 B5:1 C6:1 D5:1 C5:3 r:1")
    chords = ["C", "C", "F", "G", "C", "C", "F", "C"]
    march = {"k": "X.......x.......", "s": "....X.x.....X.xx", "c": "X..............."}
    song("MSHOW", 112, [
        (0, 56, lambda t: melody(t, 0, tune, 100)),          # trumpet
        (2, 60, lambda t: melody(t, 2, tune.replace("5:", "4:").replace("6:", "5:"), 70)),  # horn below
        (1, 58, lambda t: write_bass(t, 1, chords, 4, 95)),   # tuba
        (9, None, lambda t: drums(t, march, 8, 95)),
    ])


def make_mwin():
    fanfare = ("C5:.5 C5:.25 C5:.25 C5:1 G4:1 C5:.5 E5:.5 G5:2 "
               "E5:.5 G5:.5 C6:3 r:1")
    harmony = ("E4:.5 E4:.25 E4:.25 E4:1 D4:1 E4:.5 G4:.5 B4:2 "
               "G4:.5 B4:.5 E5:3 r:1")
    song("MWIN", 120, [
        (0, 56, lambda t: melody(t, 0, fanfare, 110)),     # trumpet
        (2, 57, lambda t: melody(t, 2, harmony, 90)),      # trombone
        (1, 48, lambda t: melody(t, 1, "C3+G3:2 G2+D3:2 C3+G3:2 C3+E3+G3:4", 80)),  # strings
        (9, None, lambda t: melody(t, 9, "C2:1 C2:1 D2:1 D2:1 C#3:4", 100)),  # timpani-like hits
    ])


def make_mgover():
    lament = ("A4:2 G4:1 F4:1 E4:3 r:1 "
              "F4:2 E4:1 D4:1 C#4:3 r:1 "
              "D4:2 C4:1 B3:1 A3:4")
    song("MGOVER", 66, [
        (0, 71, lambda t: melody(t, 0, lament, 90, legato=0.98)),  # clarinet
        (1, 48, lambda t: melody(t, 1, "A2+E3:4 D3+F3:4 A2+E3:4 G2+E3:4 D3+F3:4 A2+E3:4", 70, legato=1.0)),
    ])


def make_mabout():
    tune = ("E5:.5 F#5:.5 G5:1 B5:1 A5:.5 G5:.5 F#5:2 "
            "D5:.5 E5:.5 F#5:1 A5:1 G5:.5 F#5:.5 E5:2 "
            "G5:.5 A5:.5 B5:1 D6:1 C6:.5 B5:.5 A5:1 G5:1 "
            "F#5:.5 G5:.5 A5:1 F#5:1 G5:3 r:1")
    pads = "G3+B3+D4:4 D3+F#3+A3:4 C3+E3+G3:4 D3+F#3+A3:4 " * 2
    song("MABOUT2", 96, [
        (0, 0, lambda t: melody(t, 0, tune, 92)),                       # piano
        (1, 48, lambda t: melody(t, 1, pads.strip(), 55, legato=1.0)),  # strings
        (2, 32, lambda t: melody(t, 2, "G2:4 D2:4 C2:4 D2:4 G2:4 D2:4 C2:4 G2:4", 85)),  # bass
    ])


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    for make in (make_manim, make_mshow, make_mwin, make_mgover, make_mabout):
        make()
    for name in ("MANIM", "MSHOW", "MWIN", "MGOVER", "MABOUT2"):
        print(name + ".mid", os.path.getsize(name + ".mid"))
