#!/usr/bin/python3
"""Listens to the running game through the desktop's accessibility interface
(AT-SPI) while the user's match plays, as a screen reader does, without
moving the focus: the match's status line must announce the score and the
clock as they change (name changes), and the events the popups show must
come as notifications shown while the focus stays ("Старт. ..." first).

    atspi_live.py GAME_PID SECONDS

The main menu's "Следующий тур" is pressed by its key (F5) once the menu
shows; the match window must show within the time and be heard. Prints what
it heard and "FAIL ..." for each fault. Exit status 0 when nothing failed.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import MAIN_MENU, MATCH, STATUS_LINE, fail, failures, find_app, window_in

heard = []  # (kind, role, text) of each event from the game, in order


def on_event(event):
    try:
        source = event.source
        if source.get_process_id() != game_pid:
            return
        if event.type.startswith('object:state-changed:showing'):
            if event.detail1 != 1:
                return
            kind = 'shown'
        else:
            kind = 'name'
        heard.append((kind, source.getRoleName(), source.name))
    except Exception:  # the object went away with its window
        pass


def pump(seconds):
    """Lets the events arrive for that long."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def main():
    global game_pid
    game_pid = int(sys.argv[1])
    seconds = float(sys.argv[2])
    for kind in ('object:property-change:accessible-name', 'object:state-changed:showing'):
        pyatspi.Registry.registerEventListener(on_event, kind)
    app = find_app(game_pid, 60, pump)
    if app is None or window_in(app, (MAIN_MENU,), 60, pump) is None:
        fail('the main menu never showed')
        return 1
    subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Футбольный клуб', 'windowfocus', '--sync',
                    'key', 'F5'], check=False)
    if window_in(app, (MATCH,), 30, pump) is None:
        fail('the match window never showed after F5')
        return 1
    pump(seconds)
    states = [text for kind, role, text in heard if kind == 'name' and role == 'status bar']
    events = [text for kind, role, text in heard if kind == 'shown' and role == 'notification']
    print('heard %d states of the status line, the last "%s"' % (len(states), states[-1] if states else ''))
    print('heard the events: %s' % ', '.join(events))
    if len(states) < 3 or not all(STATUS_LINE.match(text) for text in states):
        fail('the score and clock were not heard as they changed: %s' % states[:5])
    if not events or not events[0].startswith('Старт'):
        fail('the match start was not heard first: %s' % events[:5])
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
