#!/usr/bin/python3
"""Walks the running game through the desktop's accessibility interface
(AT-SPI), as a screen reader user would.

It also reads what the screens show: the league table must read as a table
of 16 rows under its seven heads, the results grid must hold a score, and
the message screen's text must be its description ("read ..." lines).

From the main menu it presses the controls it finds by name, one after the
other, through each control's own "Press" action; controls that differ only
by a number (the rows of a table, the save slots) are pressed once for all.
A table whose rows open a screen (the league table's clubs) is pressed as a
mouse player does: a click on its first row's name cell.
Every window that appears is checked and walked the same way, then closed
with its "Закрыть" (or "Выход") control; popups close by themselves. A
screen already walked is only checked and closed when it shows again. Every
control a player can click, pick from or type into must have a name; the
walk stops on a window that cannot be closed.

    atspi_walk.py GAME_PID OUTPUT_DIR

Prints "screen TITLE" for each screen walked, what it presses and closes,
and "FAIL ..." for each fault; keeps a screenshot of each screen walked in
OUTPUT_DIR, listed in screens.txt. Exit status 0 when nothing failed.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

MAIN_MENU = 'Футбольный клуб "Турвель"'
# Roles a player clicks, picks from or types into; an editable text field is one too.
ACTION_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_LINK, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
}
# Roles whose children are rows and cells, not controls of their own.
ROW_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE}
CLOSE_NAMES = ('Закрыть', 'Выход')
# What the screens read: the league table's heads, a score of the results grid.
LEAGUE_TABLE_HEADS = ['Номер', 'Команда', 'В', 'Н', 'П', 'Мячи', 'Очки']
SCORE = re.compile(r'^[0-9]+-[0-9]+$')
# Controls not pressed, in the screen they stand on: they end the program,
# replace the game, or switch the match animation off for the rest of the walk.
NOT_PRESSED = {(MAIN_MENU, 'Выход'), ('Настройка игры', 'Новая игра'), ('Настройка игры', 'Анимация матчей')}
# Tables whose row a player chooses by Return, in the screen they stand on.
ROW_CHOSEN_TABLES = {('Турнирная таблица', 'Турнирная таблица')}
# Pressed before the rest of their screen: saving or loading hides the club choice's icon for good.
PRESSED_FIRST = ('Выбрать команду',)
# Controls that show only after a while and work only at some moments: the
# match window's links, once the teams are on the pitch and in open play.
SHOWN_LATER = {'Игра': ('Статистика', 'Замены')}
SHOWN_LATER_SECONDS = 30      # waited for such a control to show
LATER_TRIES = 20              # presses of such a control that open nothing before giving up
NOTHING_OPENED_SECONDS = 2.0  # a press that opened no window within this did not open one (a busy machine is slow)
SETTLED_SECONDS = 0.4         # no new window for this long: the screen is the top one
CLOSE_SECONDS = 10            # a window must go within this once closed (a popup by itself)
WALK_SECONDS = 420            # the whole walk
MOST_NESTED = 8               # screens opened over each other, at most

failures = []
walked = set()     # signatures of the screens walked: title and control names
stack = []         # the windows being walked, the main menu first
shots = [0]        # screenshots taken
known_controls = {}  # window -> its controls
started = time.monotonic()


def fail(text):
    print('FAIL ' + text, flush=True)
    failures.append(text)


def out_of_time():
    return time.monotonic() - started > WALK_SECONDS


def has_state(accessible, state):
    try:
        return accessible.getState().contains(state)
    except Exception:  # the object went away with its window
        return False


def showing(accessible):
    return has_state(accessible, pyatspi.STATE_SHOWING)


def alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False


def find_app(pid, seconds):
    """The game's application object, once it has joined the registry."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and alive(pid):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def windows(app):
    """The game's windows on screen: every shown top-level object with content."""
    found = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and showing(window) and window.childCount > 0:
            found.append(window)
    return found


def window_named(app, title, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for window in windows(app):
            if window.name == title:
                return window
        time.sleep(0.2)
    return None


def controls(window):
    """Every control of a window, shown or hidden, in the order the screen made them.
    The game makes a screen's controls with the screen: they are looked up once."""
    if window in known_controls:
        return known_controls[window]
    found = []

    def walk(accessible):
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is None:
                continue
            role = child.getRole()
            typed_into = role == pyatspi.ROLE_TEXT and has_state(child, pyatspi.STATE_EDITABLE)
            if role in ACTION_ROLES or typed_into or press_index(child) is not None:
                found.append(child)
            if role not in ROW_ROLES:
                walk(child)

    walk(window)
    known_controls[window] = found
    return found


def press_index(accessible):
    """The index of the accessible's press action, None when it has none."""
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return None
    for i in range(actions.nActions):
        if actions.getName(i).lower() in ('press', 'click', 'activate', 'jump'):
            return i
    return None


def describe(window, control):
    extents = control.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return '%s: %s at %d,%d' % (window.name, control.getRoleName(), extents.x, extents.y)


def tables(accessible):
    """Every table below the accessible, in the tree's order."""
    found = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_TABLE:
            found.append(child)
        else:
            found.extend(tables(child))
    return found


def check_content(window):
    """Reads what the league table, the results grid and the message screen show."""
    title = window.name
    if title == 'Турнирная таблица':
        league = [t for t in tables(window) if t.name == title]
        if not league:
            fail('%s: no table' % title)
            return
        table = league[0].queryTable()
        heads = [table.getColumnDescription(c) for c in range(table.nColumns)]
        header_cells = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        first_row = [table.getAccessibleAt(0, c).name for c in range(table.nColumns)]
        print('read %s: %d rows, heads %s, first row %s' % (title, table.nRows, ' '.join(heads), ' '.join(first_row)),
              flush=True)
        if table.nRows != 16 or heads != LEAGUE_TABLE_HEADS or header_cells != LEAGUE_TABLE_HEADS:
            fail('%s: %d rows, heads %s / %s' % (title, table.nRows, heads, header_cells))
        if first_row[0] != '1' or not first_row[1].strip():
            fail('%s: the first row reads %s' % (title, first_row))
    elif title == 'Результаты игр':
        scores = []
        for grid in tables(window):
            table = grid.queryTable()
            for r in range(table.nRows):
                for c in range(table.nColumns):
                    cell = table.getAccessibleAt(r, c).name
                    if SCORE.match(cell):
                        scores.append((grid.name, table.getAccessibleAt(r, 1).name, table.getColumnDescription(c), cell))
        if scores:
            print('read %s: %s, row %s, column %s: %s' % ((title,) + scores[0]), flush=True)
        else:
            fail('%s: no score read' % title)
    elif title == 'Ошибка':
        shown = []
        for i in range(window.childCount):
            child = window.getChildAtIndex(i)
            if child.getRole() == pyatspi.ROLE_LABEL and showing(child) and child.name.strip():
                shown.append(child.name.strip())
        description = window.description
        print('read %s: description "%s"' % (title, description), flush=True)
        if not description.strip() or description != ' '.join(shown):
            fail('%s: the description "%s" is not what it shows: %s' % (title, description, shown))


def check_names(window):
    for control in controls(window):
        if not control.name.strip():
            fail('no name: ' + describe(window, control))


def has_controls(window):
    """Whether the window has controls: a popup that goes by itself has none."""
    try:
        return bool(controls(window))
    except Exception:  # the popup went away while it was looked at
        return False


def signature(window):
    return (window.name, tuple(sorted(control.name for control in controls(window))))


def chosen_by_row(control):
    """Whether the control is a table whose current row Return chooses."""
    try:
        window = top_window(control)
        return control.getRole() == pyatspi.ROLE_TABLE and (window.name, control.name) in ROW_CHOSEN_TABLES
    except Exception:  # the object went away with its window
        return False


def top_window(accessible):
    """The window the accessible stands in."""
    while accessible.parent is not None and accessible.parent.getRole() != pyatspi.ROLE_APPLICATION:
        accessible = accessible.parent
    return accessible


def pressable(control):
    try:
        states = control.getState()
    except Exception:  # the object went away with its window
        return False
    return (all(states.contains(state) for state in (pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED,
                                                      pyatspi.STATE_SENSITIVE))
            and (press_index(control) is not None or chosen_by_row(control)))


def kind(control):
    """Controls that differ only by a number (the rows of a table, the save slots) are
    one kind: pressing one of them reaches the screen the others open."""
    return re.sub(r'[0-9]+', '#', control.name), control.getRole()


def press(control):
    if chosen_by_row(control):
        # A row opens its screen as a player's click on its name cell does.
        cell = control.queryTable().getAccessibleAt(0, 1).queryComponent()
        x, y, width, height = cell.getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(['xdotool', 'mousemove', '--sync', str(x + width // 2), str(y + height // 2), 'click', '1'],
                       check=False, timeout=30)
        return
    control.queryAction().doAction(press_index(control))


def new_windows(app):
    return [window for window in windows(app) if window not in stack]


def screenshot(out, title):
    shots[0] += 1
    name = '%02d.png' % shots[0]
    subprocess.run(['import', '-window', 'root', os.path.join(out, name)], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    with open(os.path.join(out, 'screens.txt'), 'a', encoding='utf-8') as index:
        index.write('%s %s\n' % (name, title))


def settle(app, out, window):
    """Walks and closes whatever opened over `window`, until `window` is on top again."""
    quiet_since = time.monotonic()
    while showing(window) and not out_of_time():
        opened = new_windows(app)
        if opened:
            walk_window(app, out, opened[0])
            quiet_since = time.monotonic()
        elif time.monotonic() - quiet_since >= SETTLED_SECONDS:
            return
        else:
            time.sleep(0.05)


def wait_after_press(app, window):
    """The windows the press opened, once it opened some or closed `window`; none when it did neither."""
    deadline = time.monotonic() + NOTHING_OPENED_SECONDS
    while time.monotonic() < deadline:
        opened = new_windows(app)
        if opened or not showing(window):
            return opened
        time.sleep(0.05)
    return []


def close(app, out, window):
    """Closes a window by its close control, or waits for it to close by itself (a popup)."""
    print('  close ' + window.name, flush=True)
    for control in controls(window):
        if control.name in CLOSE_NAMES and pressable(control):
            press(control)
            break
    deadline = time.monotonic() + CLOSE_SECONDS
    while showing(window) and time.monotonic() < deadline:
        time.sleep(0.05)
    if showing(window):
        fail('%s: the window did not close' % window.name)
        raise SystemExit(report())


def walk_window(app, out, window):
    stack.append(window)
    try:
        title = window.name
        check_names(window)
        seen = signature(window)
        if seen not in walked and len(stack) <= MOST_NESTED:
            walked.add(seen)
            print('screen ' + title, flush=True)
            print('  at %.1f s' % (time.monotonic() - started), flush=True)
            screenshot(out, title)
            check_content(window)
            press_all(app, out, window)
        if showing(window):
            settle(app, out, window)
            if len(stack) > 1:  # the main menu stays
                close(app, out, window)
    finally:
        stack.remove(window)


def press_all(app, out, window):
    """Presses each kind of control of the window once, walking and closing whatever it opens."""
    pressed = set()
    later = SHOWN_LATER.get(window.name, ())
    tries = {}  # presses of a control that works only at some moments
    while showing(window) and not out_of_time():
        settle(app, out, window)
        if not showing(window):
            return
        waiting = [c for c in controls(window)
                   if c.name not in CLOSE_NAMES and (window.name, c.name) not in NOT_PRESSED
                   and kind(c) not in pressed]
        ready = [c for c in waiting if pressable(c)]
        if not ready:
            coming = [c for c in waiting if c.name in later]
            if coming and wait_pressable(window, coming):
                continue
            return
        ready.sort(key=lambda c: c.name not in PRESSED_FIRST)
        control = ready[0]
        pressed.add(kind(control))
        print('  press %s "%s" on %s' % (control.getRoleName(), control.name, window.name), flush=True)
        press(control)
        opened = wait_after_press(app, window)
        # A control that works only at some moments (a substitution only in open play) is
        # tried again when it opened no screen; a popup of the match came by itself.
        if control.name in later and not any(has_controls(w) for w in opened) and showing(window):
            tries[control.name] = tries.get(control.name, 0) + 1
            if tries[control.name] < LATER_TRIES:
                pressed.discard(kind(control))
                time.sleep(0.5)


def wait_pressable(window, controls_shown_later):
    """Waits for one of the controls to become pressable; false when none did in time."""
    deadline = time.monotonic() + SHOWN_LATER_SECONDS
    while time.monotonic() < deadline and showing(window):
        if any(pressable(c) for c in controls_shown_later):
            return True
        time.sleep(0.2)
    fail('%s: %s never showed' % (window.name, ', '.join(c.name for c in controls_shown_later)))
    return False


def report():
    print('%d screens walked, %d faults' % (len(walked), len(failures)), flush=True)
    return 1 if failures else 0


def main():
    pid, out = int(sys.argv[1]), sys.argv[2]
    app = find_app(pid, 60)
    if app is None:
        fail('the game never joined the accessibility registry')
        return report()
    menu = window_named(app, MAIN_MENU, 60)
    if menu is None:
        fail('the main menu never showed')
        return report()
    walk_window(app, out, menu)
    if out_of_time():
        fail('the walk took longer than %d s' % WALK_SECONDS)
    exits = [c for c in controls(menu) if c.name == 'Выход']
    if exits:
        press(exits[0])
    else:
        fail('the main menu has no "Выход"')
    return report()


if __name__ == '__main__':
    sys.exit(main())
