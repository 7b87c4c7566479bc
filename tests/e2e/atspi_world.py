#!/usr/bin/python3
"""Reads the names of a world off the running game's screens through the
desktop's accessibility interface (AT-SPI), in the language it speaks.

The names read are the default club's: its name and city in the squad
screen's heading and its 18 players in the squad table, and every club of
the first league in its league table. Each must be read whole, as the
world file wrote it; none of the names of NOT_SHOWN may be read.

    atspi_world.py GAME_PID TS_FILE en|ru play|load SHOWN NOT_SHOWN OUTPUT_DIR

"play" reads the names, saves the game into slot 1 (titled "World save"; a
game is saved on its first round, and on a few others only), plays a week
and reads them again; "load" loads slot 1 and reads them.
Both then end the game by the main menu's exit control. SHOWN and NOT_SHOWN
are lists that world_names.py wrote ("club<TAB>entry", "player<TAB>name").
Prints "ok ..." and "FAIL ..." lines; exit status 0 when nothing failed.
Keeps a picture of each screen read in OUTPUT_DIR.
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_language import CLOSE, EXIT, Names, play_week
from atspi_tree import MAIN_MENU, check, control_in, failures, find_app, focused_control, has_state, poll, press, \
    screenshot, showing, texts, wait_gone, window_in

SQUAD = 'Состав команды'
TABLES = 'Таблицы'
FIRST_LEAGUE = 'Первая лига'
LEAGUE_TABLE = 'Турнирная таблица'
OPTIONS = 'Настройка игры'
SAVE = 'Сохранить игру'
LOAD = 'Загрузить игру'
SLOTS = 'Сохранение и загрузка'
SLOT = 'Ячейка %1'  # the save slot's control, of slot 1 here
SAVE_TITLE = 'World save'
WINDOW_SECONDS = 60  # for the main menu after the start, for a screen after a press
CLOSE_SECONDS = 10   # for a screen to go once closed
SAVE_SECONDS = 20    # for the save to be on disk
SHOWN_SECONDS = 10   # for a screen's names to be read once it shows; after it, the checks say what is missing
DEFAULT_CLUB = 20
FIRST_LEAGUE_CLUBS = 16


def read_list(path):
    """The clubs' entries (in club order) and the players' names of a names file."""
    clubs, players = [], []
    with open(path, encoding='utf-8') as file:
        for line in file.read().split('\n'):
            if line:
                kind, name = line.split('\t')
                (clubs if kind == 'club' else players).append(name)
    return clubs, players


def split_entry(entry):
    """"Name (City)" as name and city."""
    name, city = entry[:-1].rsplit(' (', 1)
    return name, city


class Game:
    def __init__(self, app, names, shown, not_shown, out):
        self.app = app
        self.names = names
        self.clubs, self.players = read_list(shown)
        self.other_clubs, self.other_players = read_list(not_shown)
        self.out = out

    def menu(self):
        return window_in(self.app, self.names.of(MAIN_MENU), WINDOW_SECONDS)

    def open(self, window, control, titles):
        """Presses a control of a window; the screen it opened, titled one of `titles`, or None."""
        pressed = control_in(window, self.names.of(control))
        if not check(pressed is not None, '"%s" has its control "%s"' % (window.name, control)):
            return None
        press(pressed)
        opened = window_in(self.app, {t for title in titles for t in self.names.of(title)}, WINDOW_SECONDS)
        check(opened is not None, '"%s" opens %s' % (control, ' or '.join(titles)))
        return opened

    def slot_names(self):
        return {name.replace('%1', '1') for name in self.names.of(SLOT)}

    def close(self, window):
        closer = control_in(window, self.names.of(CLOSE))
        if check(closer is not None, '"%s" has its close control' % window.name):
            press(closer)
            check(wait_gone(window, CLOSE_SECONDS), '"%s" closes' % window.name)

    @staticmethod
    def read_shown(window, names):
        """What the window reads, once it reads every name of `names` or else
        after SHOWN_SECONDS."""
        def complete():
            read = texts(window, strip=False)
            return read if all(name in read for name in names) else None
        return poll(complete, SHOWN_SECONDS) or texts(window, strip=False)

    def read_squad(self, when):
        squad = self.open(self.menu(), SQUAD, (SQUAD,))
        if squad is None:
            return
        name, city = split_entry(self.clubs[DEFAULT_CLUB - 1])
        read = self.read_shown(squad, [name] + self.players)
        screenshot(os.path.join(self.out, 'squad_%s.png' % when))
        check(name in read, '%s: the squad heading reads the club "%s"' % (when, name))
        check(any(city in text for text in read), '%s: the squad heading reads the city "%s"' % (when, city))
        missing = [player for player in self.players if player not in read]
        check(not missing, '%s: the squad table reads its 18 players whole%s' %
              (when, ': missing ' + ', '.join(missing) if missing else ''))
        other_name = split_entry(self.other_clubs[DEFAULT_CLUB - 1])[0]
        stale = [text for text in read if text == other_name or text in self.other_players]
        check(not stale, '%s: no name of the other world on the squad screen%s' %
              (when, ': ' + ', '.join(stale) if stale else ''))
        self.close(squad)

    def read_league_table(self, when):
        hub = self.open(self.menu(), TABLES, (TABLES,))
        if hub is None:
            return
        table = self.open(hub, FIRST_LEAGUE, (LEAGUE_TABLE,))
        if table is not None:
            read = set(self.read_shown(table, [self.clubs[DEFAULT_CLUB - 1]]))
            screenshot(os.path.join(self.out, 'league_table_%s.png' % when))
            found = [entry for entry in self.clubs if entry in read]
            check(len(found) == FIRST_LEAGUE_CLUBS and self.clubs[DEFAULT_CLUB - 1] in found,
                  '%s: the league table reads 16 clubs of the world whole, the default club among them: %d read'
                  % (when, len(found)))
            stale = [entry for entry in self.other_clubs if entry in read]
            check(not stale, '%s: no club of the other world in the league table%s' %
                  (when, ': ' + ', '.join(stale) if stale else ''))
            self.close(table)
        self.close(hub)

    def read_names(self, when):
        self.read_squad(when)
        self.read_league_table(when)

    def save(self):
        options = self.open(self.menu(), OPTIONS, (OPTIONS,))
        if options is None:
            return
        slots = self.open(options, SAVE, (SLOTS,))
        if slots is not None:
            slot = control_in(slots, self.slot_names())
            if check(slot is not None, 'the save screen has slot 1'):
                press(slot)
                # The slot's title field takes the keyboard for the title typed.
                poll(lambda: has_state(focused_control(slots), pyatspi.STATE_EDITABLE), WINDOW_SECONDS)
                subprocess.run(['xdotool', 'type', '--delay', '20', SAVE_TITLE], check=False, timeout=30)
                subprocess.run(['xdotool', 'key', 'Return'], check=False, timeout=30)
                deadline = time.monotonic() + SAVE_SECONDS
                while not saved() and time.monotonic() < deadline:
                    time.sleep(0.1)
                check(saved(), 'the game is saved into slot 1')
            if showing(slots):
                self.close(slots)
        self.close(options)

    def load(self):
        options = self.open(self.menu(), OPTIONS, (OPTIONS,))
        if options is None:
            return
        slots = self.open(options, LOAD, (SLOTS,))
        if slots is not None:
            slot = control_in(slots, self.slot_names())
            if check(slot is not None, 'the load screen has slot 1'):
                press(slot)
                check(wait_gone(slots, CLOSE_SECONDS), 'slot 1 is loaded')
            if showing(slots):
                self.close(slots)
        self.close(options)

    def exit(self):
        menu = self.menu()
        exit_control = control_in(menu, self.names.of(EXIT)) if menu is not None else None
        if check(exit_control is not None, 'the main menu has its exit control'):
            press(exit_control)


def saved():
    """Whether slot 1 holds the save titled SAVE_TITLE (the game's working folder is this one)."""
    try:
        with open(os.path.join('Saves', '1.sav'), 'rb') as file:
            return SAVE_TITLE.encode() in file.read()
    except OSError:
        return False


def main():
    if len(sys.argv) != 8 or sys.argv[3] not in ('en', 'ru') or sys.argv[4] not in ('play', 'load'):
        sys.exit(__doc__)
    pid, ts_file, language, mode, shown, not_shown, out = int(sys.argv[1]), *sys.argv[2:]
    names = Names(ts_file, language)
    app = find_app(pid, WINDOW_SECONDS)
    if not check(app is not None, 'the game joined the accessibility registry'):
        return 1
    game = Game(app, names, shown, not_shown, out)
    if not check(game.menu() is not None, 'the main menu is shown'):
        return 1
    if mode == 'play':
        # A game is saved on its first round (and a few others only): it is
        # saved first, and its world's names are read on after a week.
        game.read_names('new game')
        game.save()
        seen = play_week(app, game.menu(), names, out)
        check(bool(seen), 'a week is played: %s' % ', '.join(seen))
        game.read_names('after a week')
    else:
        game.load()
        game.read_names('loaded')
    game.exit()
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
