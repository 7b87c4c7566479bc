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

from atspi_tree import MAIN_MENU, children, controls, fail, failures, find_app, press_index, role_of, safe_name, \
    screenshot, showing, table_named, tables, usable, wait_gone, window_in, windows
import atspi_tree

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

walked = set()     # signatures of the screens walked: title and control names
stack = []         # the windows being walked, the main menu first
shots = [0]        # screenshots taken
started = time.monotonic()


def out_of_time():
    return time.monotonic() - started > WALK_SECONDS


def describe(window, control):
    extents = control.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return '%s: %s at %d,%d' % (window.name, control.getRoleName(), extents.x, extents.y)


def check_content(window):
    """Reads what the league table, the results grid and the message screen show."""
    title = window.name
    if title == 'Турнирная таблица':
        league = table_named(window, title)
        if league is None:
            fail('%s: no table' % title)
            return
        table = league.queryTable()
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
        shown = [safe_name(child).strip() for child in children(window)
                 if role_of(child) == pyatspi.ROLE_LABEL and showing(child) and safe_name(child).strip()]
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
    """Whether the walk can press the control now: by its press action, or by a click on a row."""
    return usable(control) and (press_index(control) is not None or chosen_by_row(control))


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
    atspi_tree.press(control)


def new_windows(app):
    return [window for window in windows(app) if window not in stack]


def keep_screenshot(out, title):
    shots[0] += 1
    name = '%02d.png' % shots[0]
    screenshot(os.path.join(out, name))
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
    if not wait_gone(window, CLOSE_SECONDS):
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
            keep_screenshot(out, title)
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
    menu = window_in(app, (MAIN_MENU,), 60)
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
