"""The running game as the end-to-end drivers read it through the desktop's
accessibility interface (AT-SPI): its application object, its windows and
their controls, tables and texts, the waits on them, and the "ok"/"FAIL"
lines every driver prints.

    app = find_app(pid, 60)
    menu = window_in(app, (MAIN_MENU,), 60)
    press(control_in(menu, ('Выход',)))

Every read survives an object that went away with its window: it reads as
nothing (no children, no name, no state) instead of raising. A wait polls
with a deadline; `pause` lets a driver that listens to events pump them
between polls.
"""
import os
import re
import subprocess
import time

import pyatspi

MAIN_MENU = 'Футбольный клуб "Турвель"'
MATCH = 'Игра'  # the window of the user's match
# The match window's score and clock line: "Вымпел 0 - 1 Сура, 12:00"; the
# clubs, the goals of each and the minute.
STATUS_LINE = re.compile(r'^(.+) (\d+) - (\d+) (.+), (\d+):\d\d$')
# Roles a player clicks, picks from or types into; an editable text field is one too.
ACTION_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_LINK, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
}
# Roles whose children are rows and cells, not controls of their own.
ROW_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE}
PRESS_ACTIONS = ('press', 'click', 'activate', 'jump')  # an action of one of these names presses a control

failures = []         # the text of each check that failed, in order
known_controls = {}   # window -> its controls, looked up once


# --- the checks ------------------------------------------------------------

def fail(text):
    print('FAIL ' + text, flush=True)
    failures.append(text)


def check(passed, text):
    """An "ok" line when `passed`, else a failure; `passed` returned."""
    if passed:
        print('ok   ' + text, flush=True)
    else:
        fail(text)
    return passed


# --- reading an object -----------------------------------------------------

def children(accessible):
    try:
        return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    except Exception:  # the object went away with its window
        return []


def safe_name(accessible):
    try:
        return accessible.name
    except Exception:
        return ''


def child_count(accessible):
    try:
        return accessible.childCount
    except Exception:
        return 0


def role_of(accessible):
    try:
        return accessible.getRole()
    except Exception:
        return None


def has_state(accessible, state):
    try:
        return accessible.getState().contains(state)
    except Exception:
        return False


def showing(accessible):
    return has_state(accessible, pyatspi.STATE_SHOWING)


def texts(accessible, strip=True):
    """Every name below the accessible, table cells included, in tree order:
    what a screen reader can read; without the blanks at their ends unless
    `strip` is false."""
    found = []
    for child in children(accessible):
        if child is None:
            continue
        name = safe_name(child)
        if name.strip():
            found.append(name.strip() if strip else name)
        found.extend(texts(child, strip))
    return found


def tables(accessible):
    """Every table below the accessible, in the tree's order."""
    found = []
    for child in children(accessible):
        if child is None:
            continue
        if role_of(child) == pyatspi.ROLE_TABLE:
            found.append(child)
        else:
            found.extend(tables(child))
    return found


def table_named(window, name):
    """The window's table of that name, or None. The screens place their tables
    on the window itself, so only its own children are asked: a driver that
    reads a table many times a second keeps its load on the game small."""
    return next((child for child in children(window)
                 if child is not None and role_of(child) == pyatspi.ROLE_TABLE and safe_name(child) == name), None)


# --- the game and its windows ----------------------------------------------

def alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False


def poll(condition, seconds, every=0.1, pause=time.sleep):
    """The first true value `condition()` gives, asked every `every` seconds
    until `seconds` have passed; None when it gave none."""
    deadline = time.monotonic() + seconds
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() >= deadline:
            return None
        pause(every)


def find_app(pid, seconds, pause=time.sleep):
    """The game's application object, once it has joined the registry; None
    when it did not in time or the game ended."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and alive(pid):
        for app in children(pyatspi.Registry.getDesktop(0)):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that is leaving the registry
                pass
        pause(0.2)
    return None


def windows(app):
    """The game's windows on screen: every shown top-level object with content."""
    return [window for window in children(app) if window is not None and showing(window) and child_count(window)]


def window_in(app, titles, seconds, pause=time.sleep):
    """The first window on screen titled one of `titles`, once one shows; None when none did in time."""
    return poll(lambda: next((w for w in windows(app) if safe_name(w) in titles), None), seconds, 0.2, pause)


def active_window(app):
    """The window that has the keyboard: the one the tree marks active."""
    return next((w for w in windows(app) if has_state(w, pyatspi.STATE_ACTIVE)), None)


def wait_gone(window, seconds):
    """True once the window is no longer shown, false when it still is after `seconds`."""
    return bool(poll(lambda: not showing(window), seconds, 0.05))


def screenshot(path, check=False):
    """A picture of the whole display in `path`; with `check` a failure of the tool raises."""
    subprocess.run(['import', '-window', 'root', path], check=check, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=60)


# --- controls ----------------------------------------------------------------

def press_index(accessible):
    """The index of the accessible's press action, None when it has none."""
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return None
    for i in range(actions.nActions):
        if actions.getName(i).lower() in PRESS_ACTIONS:
            return i
    return None


def controls(window):
    """Every control of a window, shown or hidden, in the order the screen made them.
    The game makes a screen's controls with the screen: they are looked up once."""
    if window in known_controls:
        return known_controls[window]
    found = []

    def walk(accessible):
        for child in children(accessible):
            if child is None:
                continue
            role = role_of(child)
            typed_into = role == pyatspi.ROLE_TEXT and has_state(child, pyatspi.STATE_EDITABLE)
            if role in ACTION_ROLES or typed_into or press_index(child) is not None:
                found.append(child)
            if role not in ROW_ROLES:
                walk(child)

    walk(window)
    known_controls[window] = found
    return found


def usable(control):
    """Whether a player can use the control now: shown, enabled and sensitive."""
    try:
        states = control.getState()
    except Exception:  # the object went away with its window
        return False
    return all(states.contains(state) for state in (pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED,
                                                     pyatspi.STATE_SENSITIVE))


def pressable(control):
    return usable(control) and press_index(control) is not None


def press(control):
    """Presses the control through its own press action."""
    control.queryAction().doAction(press_index(control))


def focused_control(window):
    """The window's control that has the keyboard focus, or None."""
    return next((c for c in controls(window) if has_state(c, pyatspi.STATE_FOCUSED)), None)


def control_in(window, names):
    """The window's pressable control named one of `names`, or None."""
    return next((c for c in controls(window) if safe_name(c) in names and pressable(c)), None)
