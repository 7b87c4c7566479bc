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
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

MAIN_MENU = 'Футбольный клуб "Турвель"'
MATCH = 'Игра'
STATE = re.compile(r'^.+ \d+ - \d+ .+, \d+:\d\d$')  # "Вымпел 0 - 1 Сура, 12:00"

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


def find_window(title, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is None or app.get_process_id() != game_pid:
                    continue
                for k in range(app.childCount):
                    window = app.getChildAtIndex(k)
                    if window is not None and window.name == title and \
                            window.getState().contains(pyatspi.STATE_SHOWING):
                        return window
            except Exception:
                pass
        pump(0.2)
    return None


def main():
    global game_pid
    game_pid = int(sys.argv[1])
    seconds = float(sys.argv[2])
    failures = []
    for kind in ('object:property-change:accessible-name', 'object:state-changed:showing'):
        pyatspi.Registry.registerEventListener(on_event, kind)
    if find_window(MAIN_MENU, 60) is None:
        print('FAIL the main menu never showed')
        return 1
    subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Футбольный клуб', 'windowfocus', '--sync',
                    'key', 'F5'], check=False)
    if find_window(MATCH, 30) is None:
        print('FAIL the match window never showed after F5')
        return 1
    pump(seconds)
    states = [text for kind, role, text in heard if kind == 'name' and role == 'status bar']
    events = [text for kind, role, text in heard if kind == 'shown' and role == 'notification']
    print('heard %d states of the status line, the last "%s"' % (len(states), states[-1] if states else ''))
    print('heard the events: %s' % ', '.join(events))
    if len(states) < 3 or not all(STATE.match(text) for text in states):
        failures.append('the score and clock were not heard as they changed: %s' % states[:5])
    if not events or not events[0].startswith('Старт'):
        failures.append('the match start was not heard first: %s' % events[:5])
    for text in failures:
        print('FAIL ' + text)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
