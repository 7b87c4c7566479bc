#!/usr/bin/python3
"""Runs the desktop's Orca screen reader, unchanged, for the end-to-end tests
that hear the game through it, writing what it does to a log the tests read
while it runs.

    orca_launch.py LOG

Orca's own debug file is written in blocks, so a test would see an utterance
only seconds later; here the file is opened line by line before Orca starts,
at the level that holds every utterance ("SPEECH OUTPUT") and every move of
Orca's focus ("locusOfFocus"), with a timestamp on each line. Orca also
refuses to start while another Orca of the same user runs (and its
--replace kills them): the tests' Orca lives on a private display and bus of
its own, so it neither looks for nor stops any other, and keeps its Python
process name so that no other Orca takes it for one of its own. Orca kills
itself when its start takes more than ten seconds, which a loaded machine
exceeds: that check is off, the tests have deadlines of their own. Orca's
echo of the keys pressed ("табуляция") is off, so that the first words after
a key are the game's, and so is braille (there is no display to write to).
"""
import runpy
import sys

from orca import debug, settings

ORCA = '/usr/bin/orca'
KEPT = ('SPEECH OUTPUT', 'locusOfFocus')   # the records the tests read


def main():
    debug.debugFile = open(sys.argv[1], 'w', buffering=1, encoding='utf-8')
    debug.debugLevel = debug.LEVEL_INFO
    # Only the records the tests read are written: Orca logs every event it
    # handles at the same level, megabytes a season, which slows it down.
    write = debug.println
    debug.println = lambda level, text='', timestamp=False: (
        write(level, text, timestamp) if any(kept in text for kept in KEPT) else None)
    settings.timeoutTime = 0
    settings.enableKeyEcho = False
    # No braille display is there: trying one for each notification fills the log with tracebacks.
    settings.enableBraille = False
    sys.argv = [ORCA]
    # Orca's program defines its start-up in functions; loaded under another
    # name it defines them without running, and its own main runs below.
    program = runpy.run_path(ORCA, run_name='orca_for_tests')
    start = program['main']
    start.__globals__['otherOrcas'] = lambda: []
    start.__globals__['setProcessName'] = lambda name: None
    return start()


if __name__ == '__main__':
    sys.exit(main())
