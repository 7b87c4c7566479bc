#!/usr/bin/python3
"""Plays a whole season of the running game by keyboard alone, as a blind
player does with Orca, the desktop's screen reader, and judges what Orca
speaks (its log, read through orca_speech.py): every screen opened by a key
says its title, every message its text, and each week's own match its
score with the player's club; the injured man is found by arrowing down the
squad table's "Пи" column, and the league leader, its points and the club's
place by arrowing through the league table. Where to go next is still read
from the desktop's accessibility interface (AT-SPI), which also gives the
figures the speech is checked against.

Every action is an xdotool key event (Tab, Return, space, Escape, the arrows
and the main menu's own keys, read from the buttons' descriptions);
nothing is clicked and no control is pressed through the accessibility
interface. What the game shows is read from the tree: the window that is
active, the control that has the focus, the message screen's description,
the squad table's cells under their column heads.

First the main menu, before any key, must show no focus mark on its buttons
(screenshots), and the first Tab must show one. Then it loads slot 1 (a game
whose eleven holds an injured starter) and plays week after week: the
message of a refused week is read and closed, the eleven mended on the
squad screen (the injured man exchanged for the strongest fit reserve of his
role, each marked by Space on his row, which Orca must say is selected) and
every injured man set to
"Нет тренировок" on the training screen. The week's
windows are read and closed. It reads the season-end screen, starts the next
season, plays its first week and quits by the menu's key.

    keyboard_season.py GAME_PID OUTPUT_DIR ROUND ORCA_LOG

ROUND is the round the game in slot 1 stands at. Prints one line per week
(its round and season, and what it raised) and a summary; "FAIL ..." for
each fault. Exit status 0 when the season was played through and nothing
failed.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import MAIN_MENU, MATCH, active_window, children, fail, failures, find_app, has_state, role_of, \
    safe_name, screenshot, table_named, texts, windows
from orca_speech import Speech, key as press_key, scores_in, spoken

MESSAGE = 'Ошибка'              # the message screen, refusals and the week's news alike
SQUAD = 'Состав команды'
# The squad table's columns by the heads a screen reader speaks.
AMPLUA = 'Амплуа'
INJURY = 'Пропуск игр по травме'
SKILLS = ('Скорость', 'Удар', 'Отбор', 'Ведение')
TRAINING = 'Тренировочный процесс'
OPTIONS = 'Настройка игры'
SLOTS = 'Сохранение и загрузка'
SEASON_END = 'Итоги сезона'
# The windows a week may raise, each closed once read.
WEEK_WINDOWS = (MATCH, 'Игры текущего тура', 'Кубок России', MESSAGE, SEASON_END)
# The message lines of a week refused for the eleven.
REFUSALS = ('Нет основного состава', 'Нет вратаря в основном', 'быть не более одного вратаря',
            'Вратарь должен иметь', 'В основном составе находится')
GAME_OVER = ('Вы УВОЛЕНЫ', 'Игра закончена')
LEAGUE_TABLE = 'Турнирная таблица'
TABLES = 'Таблицы'
INJURY_HEAD = 'Пи'             # the squad table's column of rounds out injured
# A player table's heads as a screen reader may call them in full, and the letters the screen shows.
HEAD_LETTERS = {'Скорость': 'С', 'Удар': 'У', 'Отбор': 'О', 'Ведение': 'В', 'Игры': 'И', 'Мячи': 'М',
                'Амплуа': 'А', 'Пропуск игр по травме': INJURY_HEAD}
SPOKEN_HEADS = {letter: (letter, name) for name, letter in HEAD_LETTERS.items()}
CLUB_HEAD = 'Команда'          # the league table's columns heard
POINTS_HEAD = 'Очки'
SELECTED = r'(?<!не )(?<!\w)(?:выделен|selected)(?!\w)'  # Orca's word for a cell just selected
SCORE_KEY = 'F8'                # the match window's key that says the score and the clock
LEAGUE_WEEK = 3                # the week after which the league table is heard
MOST_COLUMN_KEYS = 12          # Right presses that reach any column of a table
GOALKEEPER = 'В'               # the role letter of a goalkeeper in the squad table
ELEVEN = 11                    # places 1..11 start; the table's row 11 separates the reserves
SEPARATOR_ROW = 11

KEY_SECONDS = 3.0        # the focus follows a key within this
TAB_SECONDS = 20.0       # the focus follows Tab within this, on a loaded machine too
ROW_SECONDS = 10.0       # Orca speaks a row the arrows reached within this (nothing when they did not move)
MARK_SECONDS = 30        # the focus mark is painted within this of the key, on a loaded machine too
SETTLED_SECONDS = 2.5    # the main menu alone for this long: the week is over
WINDOW_SECONDS = 30      # a window the player waits for shows within this
MOST_TABS = 60           # Tab presses that must reach any control of a screen
MOST_TABLE_TABS = 15     # Tab presses, each heard out, that must reach a screen's table
SPOKEN_SECONDS = 30      # Orca speaks what a key opened within this, on a loaded machine too
MOST_WEEKS = 60          # presses of the next-round key in a season and a week, refusals included
SEASON_SECONDS = 1500    # the whole run
TREE_TRIES = 10          # readings of the tree while Orca keeps the game busy
TREE_RETRY_SECONDS = 0.5

started = time.monotonic()
keys_pressed = [0]


class Stop(Exception):
    """A fault after which the season cannot go on."""


def log(text):
    print(text, flush=True)


def stop(text):
    fail(text)
    raise Stop(text)


def key(name):
    """One key pressed and released, sent to the window that has the keyboard, and counted."""
    press_key(name)
    keys_pressed[0] += 1


# --- reading the tree ------------------------------------------------------

def windows_shown(app):
    """The titles of the game's windows on screen, the active one starred: for a fault's report."""
    return ', '.join('%s%s' % (safe_name(w), '*' if has_state(w, pyatspi.STATE_ACTIVE) else '')
                     for w in windows(app))


def wait_active(app, titles, seconds=WINDOW_SECONDS, meanwhile=None):
    """The active window once its title is one of `titles`; None when none came in time.
    With `meanwhile` (the titles that may stay active until then), any other window
    that becomes active stops the run at once, with its title and texts."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        window = active_window(app)
        title = safe_name(window) if window is not None else None
        if title in titles:
            return window
        if meanwhile is not None and title is not None and title not in meanwhile:
            stop('a window not expected while waiting for %s: %s' % (' or '.join(titles), describe(window)))
        time.sleep(0.1)
    log('  waited %d s for %s; on screen: %s' % (seconds, ' or '.join(titles), windows_shown(app)))
    return None


def description_of(window):
    try:
        return window.description
    except Exception:  # the window went away
        return ''


def describe(window):
    return '"%s" (%s): %s' % (safe_name(window), description_of(window), ' | '.join(texts(window))[:1500])


def focused(window):
    """(control, row) that has the focus in the window: row is the current row
    (its index) when the control is a list or a table, else None; (None, None)
    when no control of the window has it."""

    def walk(accessible):
        for child in children(accessible):
            if child is None:
                continue
            role = role_of(child)
            if has_state(child, pyatspi.STATE_FOCUSED):
                if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX):
                    for row, item in enumerate(children(child)):
                        if item is not None and has_state(item, pyatspi.STATE_FOCUSED):
                            return child, row
                if role == pyatspi.ROLE_TABLE:
                    table = child.queryTable()
                    for row in range(table.nRows):
                        for column in range(table.nColumns):
                            cell = table.getAccessibleAt(row, column)
                            if cell is not None and has_state(cell, pyatspi.STATE_FOCUSED):
                                return child, row
                return child, None
            if role not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX):
                found = walk(child)
                if found[0] is not None:
                    return found
        return None, None

    return walk(window)


def read_table(window, name):
    """The table of that name as {column head: [cell texts, row by row]}, read
    through its table interface: each column by the head a screen reader
    speaks. While Orca reads the same table, the game may be slow to answer or
    renew the cells under the reader: a reading that failed is taken again."""
    for _ in range(TREE_TRIES):
        found = table_named(window, name)
        try:
            table = found.queryTable() if found is not None else None
            if table is not None and table.nRows and table.nColumns:
                columns = {}
                for column in range(table.nColumns):
                    head = table.getColumnHeader(column)
                    if head is None or not safe_name(head):
                        stop('%s: the table "%s" has no head over column %d' % (safe_name(window), name, column))
                    columns[safe_name(head)] = [safe_name(table.getAccessibleAt(row, column))
                                                for row in range(table.nRows)]
                return columns
        except Exception:  # a cell went away or did not answer in time
            pass
        time.sleep(TREE_RETRY_SECONDS)
    stop('%s: the table "%s" could not be read: %s' % (safe_name(window), name, describe(window)))


# --- acting by keys ---------------------------------------------------------

def wait_focus_change(window, before, seconds=KEY_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        now = focused(window)
        if now != before:
            return now
        time.sleep(0.05)
    return focused(window)


def tab_to(window, name):
    """Moves the focus by Tab to the control named `name`; stops the run when Tab never reaches it."""
    now = focused(window)
    for _ in range(MOST_TABS):
        if now[0] is not None and safe_name(now[0]) == name:
            return now[0]
        key('Tab')
        # Tab always moves the focus: waiting for it as long as a loaded
        # machine may take keeps a second Tab from going past the control.
        now = wait_focus_change(window, now, TAB_SECONDS)
    stop('%s: Tab never reached "%s": %s' % (safe_name(window), name, describe(window)))


def press_focused(window, name):
    """Tab to the control and press it with Return."""
    tab_to(window, name)
    key('Return')


def go_to_table_row(speech, window, name, row):
    """Moves the keyboard to `row` of the table `name`: by Tab to it, then Up
    or Down from the row it is on, in the column it is in, as a player goes
    back to a man he has just heard; the arrows step over the separator row of
    dashes. Each key once Orca has said what the one before brought."""
    names = read_table(window, name)['Имя и фамилия']
    stops = [i for i, text in enumerate(names) if not text.strip().startswith('---')]
    tab_to(window, name)
    _, current = focused(window)
    if current not in stops or row not in stops:
        stop('%s: no way by the arrows from row %s to row %d of "%s"' % (safe_name(window), current, row, name))
    steps = stops.index(row) - stops.index(current)
    if steps:
        speech.press(*(['Down' if steps > 0 else 'Up'] * abs(steps)), first=ROW_SECONDS)

def row_selected(control, row):
    """Whether the row of a table (or the item of a list) is selected."""
    try:
        if role_of(control) == pyatspi.ROLE_TABLE:
            return control.queryTable().isRowSelected(row)
        return has_state(control.getChildAtIndex(row), pyatspi.STATE_SELECTED)
    except Exception:  # the control did not answer in time
        return False


def wait_closed(window, seconds=10, reopened=lambda: False):
    """Waits for the window to close; `reopened` tells when it shows again with
    other content (the one message screen showing the week's next message)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not has_state(window, pyatspi.STATE_SHOWING) or reopened():
            return True
        time.sleep(0.05)
    stop('the window did not close by its key: %s' % describe(window))


def close_by_escape(window):
    key('Escape')
    wait_closed(window)


def main_menu_keys(menu):
    """The main menu's own keys, read from its buttons' descriptions: "F5", the key alone."""
    keys = {}
    for child in children(menu):
        try:
            description = child.description
        except Exception:
            continue
        match = re.fullmatch(r'F[0-9]+', description or '')
        if match:
            keys[safe_name(child)] = match.group(0)
    return keys


# --- the game ---------------------------------------------------------------

def read_message(window):
    """The message screen: its text, read from the dialog's description, and its
    close control, which must have the focus as it opens."""
    text = description_of(window)
    if not text.strip():
        fail('the message screen has no description: %s' % describe(window))
        text = ' '.join(texts(window))
    control, _ = focused(window)
    if control is None or safe_name(control) != 'Закрыть':
        fail('the message "%s" opened with the focus on %s, not on "Закрыть"' %
             (text, safe_name(control) if control is not None else 'nothing'))
    return text


def first_message_line(window, text):
    """The message's first line as the screen shows it, below its title; the whole
    text when the screen shows no line of its own."""
    lines = [t for t in texts(window) if t not in (safe_name(window), 'Закрыть', 'Ошибка', 'Сообщение')]
    return lines[0] if lines else text.strip()


def close_message(window):
    """Closes the message screen by Return on its focused close control (by Escape
    when the focus is elsewhere). The screen may show the next message at once."""
    text = description_of(window)
    control, _ = focused(window)
    key('Return' if control is not None and safe_name(control) == 'Закрыть' else 'Escape')
    wait_closed(window, reopened=lambda: description_of(window) != text)


def club_name(squad):
    """The club's name: the squad screen's heading, its topmost text."""
    labels = []
    for child in children(squad):
        if child is not None and role_of(child) == pyatspi.ROLE_LABEL and safe_name(child).strip():
            labels.append((child.queryComponent().getExtents(pyatspi.WINDOW_COORDS).y, safe_name(child).strip()))
    if not labels:
        stop('the squad screen names no club: %s' % describe(squad))
    return min(labels)[1]


# --- hearing -----------------------------------------------------------------

def heard_text(heard):
    return ' '.join(u.text for u in heard)


def has_word(text, word):
    return re.search(r'(?<!\w)%s(?!\w)' % re.escape(word), text) is not None


def last_number(text):
    # A whole number, also at the end of a cell Orca closes with a full stop ("  2."), never part of "4.5".
    numbers = re.findall(r'(?<![\w.])\d+(?!\w|\.\d)', text)
    return int(numbers[-1]) if numbers else None


# Orca's word for a column head, said after the head's name ("Пи column header 2").
HEADER_ROLE = r'(?:заголовок столбца|column header)'


def figure_after(text, head):
    """The whole number Orca spoke for the column `head` in the text: the one
    after the head when the head is spoken, else the last one (a row read in
    full ends with its last column)."""
    said = '|'.join(re.escape(h) for h in SPOKEN_HEADS.get(head, (head,)))
    match = re.search(r'(?<!\w)(?:%s)(?!\w)(?:\W+%s)?\W{0,5}(\d+)(?!\w|\.\d)' % (said, HEADER_ROLE), text)
    return int(match.group(1)) if match else last_number(text)


def tab_to_table(speech, window, name):
    """Moves the focus by Tab, as a player does, until the table of that name
    has it; False when Tab never reaches it."""
    for _ in range(MOST_TABLE_TABS):
        control, _ = focused(window)
        if control is not None and safe_name(control) == name and role_of(control) == pyatspi.ROLE_TABLE:
            return True
        speech.press('Tab')
    return False


def arrow_to_column(speech, head, direction='Right'):
    """Moves along the focused table's row by the arrow until Orca speaks the
    column head `head`; what it said there, or None when it never did."""
    for _ in range(MOST_COLUMN_KEYS):
        heard = heard_text(speech.press(direction))
        if any(has_word(heard, said) for said in SPOKEN_HEADS.get(head, (head,))):
            return heard
    return None


class Player:
    """The blind player's state of the season."""

    def __init__(self, app, menu, first_round, speech):
        self.app = app
        self.speech = speech       # what Orca says
        self.club = None           # the player's club, as the squad screen names it
        self.injured_heard = None  # the injured men found by ear in the squad table
        self.league_heard = False  # the leader, its points and the club's place heard in the league table
        self.scores_heard = 0      # weeks whose match score Orca spoke with the club
        self.scores_asked = 0      # weeks whose match score it spoke only on the score key
        self.scores_missed = 0     # weeks whose match score it did not
        self.round = first_round   # the round the next press of the next round plays
        self.season = 1            # the seasons played into, from the loaded one
        self.keys = main_menu_keys(menu)
        self.weeks_played = 0
        self.refusals = 0
        self.injured_mended = []   # names of injured starters exchanged for a reserve
        self.all_rested = []       # every man set to "Нет тренировок", once per injury
        self.rested = []           # names set to "Нет тренировок" during their injury
        self.injury_news = 0       # "... пропустит N игр" messages read
        self.season_end_seen = False
        self.next_season_week = False
        self.by_tab = False        # the next round pressed by Tab + Return instead of the key, in turn

    def open_from_menu(self, name, by_key, titles):
        """Opens a screen from the main menu by its key or by Tab + Return; the screen's window."""
        menu = wait_active(self.app, (MAIN_MENU,))
        if menu is None:
            stop('the main menu is not active to open "%s"' % name)
        mark = self.speech.mark()
        if by_key and name in self.keys:
            key(self.keys[name])
        else:
            self.press_by_ear(name)
        window = wait_active(self.app, titles, meanwhile=(MAIN_MENU,))
        if window is None:
            stop('"%s" opened none of %s' % (name, titles))
        self.hear_title(window, mark)
        return window

    def press_by_ear(self, name):
        """Tab, each time once Orca has said where the focus went, until it says
        the control `name`; then Return, as a blind player presses what he hears."""
        said = re.compile(r'^%s(?!\w)' % re.escape(name))
        for _ in range(MOST_TABS):
            heard = self.speech.press('Tab', first=TAB_SECONDS)
            if any(said.match(u.text) for u in heard):
                key('Return')
                return
        stop('Tab never brought Orca to say "%s"' % name)

    def hear_title(self, window, mark):
        """Orca speaks the title of a window that opened by a key."""
        title = safe_name(window)
        if self.speech.wait_for(re.escape(title), mark, SPOKEN_SECONDS) is None:
            fail('Orca did not speak "%s" as it opened: %s' % (title, spoken(self.speech.utterances(mark))))

    def quit(self):
        """Ends the game by the main menu's "Выход" key."""
        menu = wait_active(self.app, (MAIN_MENU,))
        if menu is None:
            stop('the main menu is not active to quit')
        key(self.keys.get('Выход', 'Escape'))
        log('quit by the key of "Выход"')

    def load_slot(self, slot):
        options = self.open_from_menu(OPTIONS, True, (OPTIONS,))
        press_focused(options, 'Загрузить игру')
        slots = wait_active(self.app, (SLOTS,), meanwhile=(OPTIONS,))
        if slots is None:
            stop('"Загрузить игру" opened no slot screen')
        log('slots: ' + ' | '.join(texts(slots))[:300])
        press_focused(slots, 'Ячейка %d' % slot)
        wait_closed(slots)
        options = wait_active(self.app, (OPTIONS,), meanwhile=(SLOTS,))
        if options is None:
            stop('the options screen did not come back after loading')
        close_by_escape(options)
        log('loaded slot %d by keys' % slot)

    # -- the squad ------------------------------------------------------------

    def squad_table(self, squad):
        columns = read_table(squad, SQUAD)
        for head in ('Номер', 'Имя и фамилия', AMPLUA, INJURY) + SKILLS:
            if head not in columns:
                stop('the squad table has no column "%s": %s' % (head, list(columns)))
        rows = []
        for row in range(len(columns['Номер'])):
            if row == SEPARATOR_ROW:
                continue
            name = columns['Имя и фамилия'][row].strip()
            marked = name.startswith('* ')
            skills = 0.0
            for head in SKILLS:
                try:
                    skills += float(columns[head][row])
                except ValueError:
                    pass
            injury = columns[INJURY][row].strip()
            rows.append({
                'row': row,
                'place': int(columns['Номер'][row]),
                'name': name[2:] if marked else name,
                'marked': marked,
                'role': columns[AMPLUA][row].strip(),
                'injured': bool(injury) and injury != '0',
                'injury': injury,
                'skills': skills,
            })
        return rows

    @staticmethod
    def next_exchange(rows):
        """The exchange the eleven needs first, as (row of the starter, row of the reserve),
        or None: a fit goalkeeper on place 1, then every starting place that is empty,
        injured or holds a goalkeeper filled with the strongest fit reserve of its role
        (any fit field player when none of the role is fit)."""
        by_place = {r['place']: r for r in rows}

        def fit(r):
            return r['name'] and not r['injured']

        def best(candidates):
            return max(candidates, key=lambda r: r['skills'], default=None)

        keeper = by_place[1]
        if not (fit(keeper) and keeper['role'] == GOALKEEPER):
            other = best([r for r in rows if r['place'] > 1 and fit(r) and r['role'] == GOALKEEPER])
            if other is not None:
                return keeper, other
        reserves = [r for r in rows if r['place'] > ELEVEN and fit(r)]
        for place in range(2, ELEVEN + 1):
            starter = by_place[place]
            if fit(starter) and starter['role'] != GOALKEEPER:
                continue
            role = starter['role'] if starter['name'] and starter['role'] != GOALKEEPER else None
            reserve = best([r for r in reserves if r['role'] == role]) if role else None
            if reserve is None:
                reserve = best([r for r in reserves if r['role'] != GOALKEEPER])
            if reserve is not None:
                return starter, reserve
        return None

    def hear_injured(self, squad):
        """Finds the injured men by ear: the focus into the squad table by Tab,
        to its first cell, along the first row by Right to the "Пи" column,
        then down the column row by row. Orca must speak each row's figure
        there with the man's name; those with rounds still out are the
        injured, and they must be the ones the table holds."""
        rows = self.squad_table(squad)
        injured = sorted(r['name'] for r in rows if r['injured'])
        self.injured_heard = []
        if not tab_to_table(self.speech, squad, SQUAD):
            fail('the squad table "%s" never took the focus by Tab' % SQUAD)
            return
        self.speech.press('ctrl+Home')
        first = arrow_to_column(self.speech, INJURY_HEAD)
        if first is None:
            fail('the arrows along the squad table never reached a column Orca calls "%s"' % INJURY_HEAD)
            return
        # Down steps over the separator row, which is no man's: one utterance a man, in table order.
        said = [first] + [heard_text(self.speech.press('Down')) for _ in range(len(rows) - 1)]
        for r, text in zip(sorted(rows, key=lambda r: r['row']), said):
            figure = figure_after(text, INJURY_HEAD)
            if figure is None:
                fail('row %d of the squad table, %s: no "%s" figure heard: "%s"' % (
                    r['row'] + 1, r['name'], INJURY_HEAD, text))
            elif figure > 0:
                if r['name'] and r['name'] in text:
                    self.injured_heard.append(r['name'])
                else:
                    fail('row %d of the squad table: injury %d heard without the man\'s name: "%s"' % (
                        r['row'] + 1, figure, text))
        log('  by ear, down the "%s" column: injured %s (the table: %s)' % (
            INJURY_HEAD, self.injured_heard or 'none', injured or 'none'))
        if sorted(self.injured_heard) != injured:
            fail('the injured men heard, %s, are not the table\'s, %s' % (self.injured_heard, injured))

    def mark_row(self, squad, row):
        """Marks a row of the squad table: the arrows to it, then Space."""
        go_to_table_row(self.speech, squad, SQUAD, row)
        mark = self.speech.mark()
        key('space')
        deadline = time.monotonic() + KEY_SECONDS
        while not any(r['row'] == row and r['marked'] for r in self.squad_table(squad)):
            if time.monotonic() > deadline:
                stop('Space on row %d of the squad table did not mark it' % row)
            time.sleep(0.1)
        # The mark is heard where the player is, as Orca says a selected cell.
        if self.speech.wait_for(SELECTED, mark, SPOKEN_SECONDS) is None:
            fail('marking row %d of the squad table was not heard as selected: "%s"' % (
                row + 1, spoken(self.speech.utterances(mark))))

    def mend_squad(self):
        """The squad screen by keys: the eleven mended, every injured man rested."""
        squad = self.open_from_menu(SQUAD, self.refusals % 2 == 0, (SQUAD,))
        if self.club is None:
            self.club = club_name(squad)
            log('the club: %s' % self.club)
        if self.injured_heard is None:
            self.hear_injured(squad)
        for _ in range(2 * ELEVEN):
            rows = self.squad_table(squad)
            step = self.next_exchange(rows)
            if step is None:
                break
            starter, reserve = step
            log('  exchange: place %d %s (%s, injury "%s") for place %d %s (%s)' % (
                starter['place'], starter['name'] or '(empty)', starter['role'], starter['injury'],
                reserve['place'], reserve['name'], reserve['role']))
            self.mark_row(squad, starter['row'])
            self.mark_row(squad, reserve['row'])
            press_focused(squad, 'Замена')
            deadline = time.monotonic() + KEY_SECONDS
            while time.monotonic() < deadline:
                after = {r['place']: r['name'] for r in self.squad_table(squad)}
                if after[reserve['place']] == starter['name'] and after[starter['place']] == reserve['name']:
                    break
                time.sleep(0.1)
            else:
                self.close_stray_message('"Замена"')
                stop('"Замена" did not exchange places %d and %d: %s' % (starter['place'], reserve['place'],
                                                                       describe(squad)))
            if starter['injured']:
                self.injured_mended.append(starter['name'])
        rows = self.squad_table(squad)
        if self.next_exchange(rows) is not None:
            stop('the eleven could not be mended: %s' % describe(squad))
        # A man healed since he was rested is rested again when he is hurt again.
        hurt = [r['name'] for r in rows if r['injured']]
        self.rested = [name for name in self.rested if name in hurt]
        injured = [r for r in rows if r['injured'] and r['name'] not in self.rested]
        if injured:
            self.rest(squad, injured)
        close_by_escape(squad)

    def rest(self, squad, injured):
        """The training screen by keys: each injured man's row chosen, then "Нет тренировок"."""
        press_focused(squad, 'Тренинг')
        training = wait_active(self.app, (TRAINING,), meanwhile=(SQUAD,))
        if training is None:
            stop('"Тренинг" opened no training screen')
        for man in injured:
            columns = read_table(training, TRAINING)
            rows = [i for i, name in enumerate(columns['Имя и фамилия']) if name.strip() == man['name']]
            if not rows:
                stop('the training table has no "%s"' % man['name'])
            go_to_table_row(self.speech, training, TRAINING, rows[0])
            key('space')
            table = table_named(training, TRAINING)
            deadline = time.monotonic() + KEY_SECONDS
            while not row_selected(table, rows[0]):
                if time.monotonic() > deadline:
                    stop('Space on row %d of the training table did not choose it' % rows[0])
                time.sleep(0.1)
            press_focused(training, 'Нет тренировок')
            # The chosen option is told by its description, as its red colour cannot be heard.
            option, _ = focused(training)
            deadline = time.monotonic() + KEY_SECONDS
            while option is None or description_of(option) != 'выбрано':
                if time.monotonic() > deadline:
                    stop('"Нет тренировок" is not said to be chosen for %s' % man['name'])
                time.sleep(0.1)
                option, _ = focused(training)
            log('  training: %s (injury %s) set to "Нет тренировок"' % (man['name'], man['injury']))
            self.rested.append(man['name'])
            self.all_rested.append(man['name'])
            time.sleep(0.2)
            self.close_stray_message('training')
        close_by_escape(training)
        if wait_active(self.app, (SQUAD,), meanwhile=(TRAINING,)) is None:
            stop('the squad screen did not come back after training')

    def close_stray_message(self, where):
        window = active_window(self.app)
        if window is not None and safe_name(window) == MESSAGE:
            stop('%s: a message came: %s' % (where, describe(window)))

    # -- a week ---------------------------------------------------------------

    def press_next_round(self):
        menu = wait_active(self.app, (MAIN_MENU,))
        if menu is None:
            stop('the main menu is not active for the next round')
        if self.by_tab or 'Следующий тур' not in self.keys:
            self.press_by_ear('Следующий тур')
        else:
            key(self.keys['Следующий тур'])
        self.by_tab = not self.by_tab

    def week(self):
        """One press of the next round and every window it raises, read and closed.
        Returns what happened: "played", "refused", "season end" or "game over"."""
        mark = self.speech.mark()
        self.press_next_round()
        seen = []
        refusal = None
        news = []
        quiet_since = time.monotonic()
        first_window_by = time.monotonic() + WINDOW_SECONDS
        while True:
            window = active_window(self.app)
            title = safe_name(window) if window is not None else None
            if title in (None, MAIN_MENU):
                others = [w for w in windows(self.app) if safe_name(w) != MAIN_MENU]
                if others or window is None:
                    quiet_since = time.monotonic()
                elif seen and time.monotonic() - quiet_since >= SETTLED_SECONDS:
                    break
                elif not seen and time.monotonic() > first_window_by:
                    stop('the next round opened no window')
                time.sleep(0.1)
                continue
            if title not in WEEK_WINDOWS:
                stop('a window not expected in a week: %s' % describe(window))
            seen.append(title)
            if title == MESSAGE:
                text = read_message(window)
                self.hear_message(first_message_line(window, text), mark)
                news.append(text)
                if any(r in text for r in REFUSALS):
                    refusal = text
                if 'пропустит' in text:
                    self.injury_news += 1
                close_message(window)
                if any(g in text for g in GAME_OVER) and not self.season_end_seen:
                    stop('the game ended: ' + text)
            elif title == SEASON_END:
                self.season_end(window)
            else:
                if title == MATCH:
                    news.append('match: ' + ' '.join(texts(window)[1:])[:120])
                    self.hear_score(window, mark)
                close_by_escape(window)
            quiet_since = time.monotonic()
        if refusal is not None:
            return 'refused', refusal, seen, news
        if SEASON_END in seen:
            return 'season end', None, seen, news
        if 'Игры текущего тура' in seen:
            return 'played', None, seen, news
        stop('a week with neither a refusal nor the round results: %s' % seen)

    def hear_message(self, line, mark):
        """Orca speaks a message's first line as it opens: enough to know the message."""
        if line and self.speech.wait_for(re.escape(line), mark, SPOKEN_SECONDS) is None:
            fail('Orca did not speak the message "%s": %s' % (line, spoken(self.speech.utterances(mark))))

    def hear_score(self, window, mark):
        """Orca speaks the week's match with the club and the score the window
        shows, as it opens; when Orca's reading of the opening window left it
        out, the score key (F8) must say it, as a player would ask for it."""
        shown = scores_in(' '.join(texts(window)))
        if not shown:
            fail('the match window shows no score: %s' % describe(window))
            return
        score = r'(?<![\d:])%d : %d(?![\d:])' % shown[0]
        self.hear_title(window, mark)
        heard = self.speech.wait_for(score, mark, SPOKEN_SECONDS)
        if heard is not None and (self.club is None or self.club in heard.text):
            self.scores_heard += 1
            return
        asked = self.speech.mark()
        key(SCORE_KEY)
        heard = self.speech.wait_for(score, asked, SPOKEN_SECONDS)
        if heard is not None and (self.club is None or self.club in heard.text):
            self.scores_asked += 1
            log('  the score was not read as the match window opened; %s said it: "%s"' % (SCORE_KEY, heard.text))
            return
        self.scores_missed += 1
        fail('week of round %d: the score %d : %d of %s\'s match was not heard, nor on %s: "%s"' % (
            self.round, shown[0][0], shown[0][1], self.club, SCORE_KEY, spoken(self.speech.utterances(mark))[:300]))

    def hear_league(self):
        """Learns by ear, in the league table of the club's league, the leader
        and its points (the first row's "Команда" and "Очки" cells, along the
        row by Right) and the club's place (down the "Команда" column until
        Orca speaks the club); each must be what the table holds."""
        hub = self.open_from_menu(TABLES, True, (TABLES,))
        for league in ('Высшая лига', 'Первая лига'):
            mark = self.speech.mark()
            press_focused(hub, league)
            table = wait_active(self.app, (LEAGUE_TABLE,), meanwhile=(TABLES,))
            if table is None:
                stop('"%s" opened no league table' % league)
            self.hear_title(table, mark)
            columns = read_table(table, LEAGUE_TABLE)
            clubs = [c.strip() for c in columns[CLUB_HEAD]]
            # The table may name the club with its city: "Ураган (Тверь)".
            places = [i for i, c in enumerate(clubs) if c == self.club or c.startswith(self.club + ' (')]
            if places:
                break
            close_by_escape(table)
            hub = wait_active(self.app, (TABLES,), meanwhile=(LEAGUE_TABLE,))
        else:
            fail('%s is in no league table' % self.club)
            close_by_escape(hub)
            return
        leader, points, place = clubs[0], int(columns[POINTS_HEAD][0]), places[0] + 1
        log('  the league table holds: leader %s, %d points; %s in place %d' % (leader, points, self.club, place))
        heard = self.hear_league_table(table, clubs)
        if heard is not None:
            log('  by ear: leader %s, %s points; %s in place %s' % heard)
            if heard == (leader, points, self.club, place):
                self.league_heard = True
            else:
                fail('the league table heard, %s, is not the table\'s, %s' % (heard, (leader, points, self.club, place)))
        close_by_escape(table)
        hub = wait_active(self.app, (TABLES,), meanwhile=(LEAGUE_TABLE,))
        if hub is None:
            stop('the tables hub did not come back after the league table')
        close_by_escape(hub)

    def hear_league_table(self, table, clubs):
        """(leader, its points, the club, its place) as Orca spoke them; None when it could not be heard."""
        if not tab_to_table(self.speech, table, LEAGUE_TABLE):
            fail('the league table never took the focus by Tab')
            return None
        self.speech.press('ctrl+Home')
        first = arrow_to_column(self.speech, CLUB_HEAD)
        if first is None:
            fail('the arrows along the league table never reached a column Orca calls "%s"' % CLUB_HEAD)
            return None
        spoken_clubs = [c for c in clubs if c in first]
        points_said = arrow_to_column(self.speech, POINTS_HEAD)
        if points_said is None:
            fail('the arrows along the league table never reached a column Orca calls "%s"' % POINTS_HEAD)
            return None
        if arrow_to_column(self.speech, CLUB_HEAD, 'Left') is None:
            fail('the arrows back along the league table never reached "%s" again' % CLUB_HEAD)
            return None
        place = 1
        said = first
        while self.club not in said and place < len(clubs):
            said = heard_text(self.speech.press('Down'))
            place += 1
        if self.club not in said:
            fail('%s was never heard down the "%s" column' % (self.club, CLUB_HEAD))
            return None
        return (max(spoken_clubs, key=len) if spoken_clubs else first), figure_after(points_said, POINTS_HEAD), self.club, place

    def season_end(self, window):
        """Reads the season-end screen and starts the next season by its link."""
        lines = texts(window)
        log('season end: ' + ' | '.join(lines))
        for wanted in ('Сезон закончен', 'Высшая лига', 'Первая лига', 'Лидеры', 'Аутсайдеры', 'Кубок России'):
            if wanted not in lines:
                fail('the season-end screen does not read "%s"' % wanted)
        # The champion's and other messages come over the screen as it opens.
        deadline = time.monotonic() + WINDOW_SECONDS
        while time.monotonic() < deadline:
            top = active_window(self.app)
            if top is not None and safe_name(top) == MESSAGE:
                text = read_message(top)
                log('  season-end message: ' + text)
                close_message(top)
                continue
            if top is not None and safe_name(top) == SEASON_END:
                time.sleep(SETTLED_SECONDS / 2)
                if safe_name(active_window(self.app)) == SEASON_END:
                    break
            time.sleep(0.1)
        press_focused(window, 'Начать новый сезон')
        wait_closed(window)
        self.season_end_seen = True

    def play(self):
        for _ in range(MOST_WEEKS):
            if time.monotonic() - started > SEASON_SECONDS:
                stop('the season took longer than %d s' % SEASON_SECONDS)
            outcome, refusal, seen, news = self.week()
            week = 'week %d (round %d, season %d)' % (self.weeks_played + 1, self.round, self.season)
            if outcome == 'refused':
                self.refusals += 1
                log('%s: refused: %s' % (week, refusal))
                self.mend_squad()
                continue
            if outcome == 'season end':
                log('week %d (season %d over): the season-end screen read, the next season started' % (
                    self.weeks_played + 1, self.season))
                self.round, self.season = 1, self.season + 1
                continue
            self.weeks_played += 1
            self.round += 1
            if self.weeks_played == LEAGUE_WEEK:
                self.hear_league()
            log('%s: played (%s)%s' % (week, ', '.join(seen),
                                       ''.join('; ' + n for n in news)))
            if self.season_end_seen:
                self.next_season_week = True
                return
        stop('the season did not end in %d presses of the next round' % MOST_WEEKS)


def menu_shot_check(menu, out):
    """The main menu before any key shows no focus mark; after the first Tab the
    focused button shows its dotted yellow frame."""
    def shot_until(name, shown):
        """A screenshot of the display, taken again until `shown(path)` holds of it
        or MARK_SECONDS have passed; its path and whether it held."""
        path = os.path.join(out, name)
        deadline = time.monotonic() + MARK_SECONDS
        while True:
            screenshot(path, check=True)
            if shown(path):
                return path, True
            if time.monotonic() > deadline:
                return path, False
            time.sleep(0.1)

    def drawn(path, extents):
        """Whether the control's area of the picture holds more than one colour: its face is drawn."""
        crop = '%dx%d+%d+%d' % (extents.width, extents.height, extents.x, extents.y)
        result = subprocess.run(['convert', path, '-crop', crop, '+repage', '-format', '%k', 'info:'],
                                capture_output=True, text=True, check=True)
        return int(result.stdout.strip() or 0) > 1

    def yellow_on_frame(path, extents):
        """Pixels of pure yellow on the frame line one pixel inside the control's edge."""
        x, y, w, h = extents.x + 1, extents.y + 1, extents.width - 3, extents.height - 3
        total = 0
        for crop in ('%dx1+%d+%d' % (w, x, y), '%dx1+%d+%d' % (w, x, y + h),
                     '1x%d+%d+%d' % (h, x, y), '1x%d+%d+%d' % (h, x + w, y)):
            result = subprocess.run(['convert', path, '-crop', crop, '+repage', '-fill', 'black', '+opaque', '#FFFF00',
                                     '-fill', 'white', '-opaque', '#FFFF00', '-format', '%[fx:int(mean*w*h+0.5)]',
                                     'info:'],
                                    capture_output=True, text=True, check=True)
            total += int(float(result.stdout.strip() or 0))
        return total

    buttons = [c for c in children(menu) if c is not None and role_of(c) == pyatspi.ROLE_PUSH_BUTTON]

    def places_now():
        """Where the buttons stand, asked again each time: the menu may still be moving to its place."""
        return [button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for button in buttons]

    # The menu is judged as drawn: every button's face on the display.
    places = places_now()

    def all_drawn(path):
        places[:] = places_now()
        return all(drawn(path, place) for place in places)

    before, shown = shot_until('menu_before_keys.png', all_drawn)
    if not shown:
        fail('the main menu\'s buttons were never drawn')
    marked = 0
    for button, extents in zip(buttons, places):
        marks = yellow_on_frame(before, extents)
        if marks:
            marked += 1
            fail('before any key, "%s" shows %d pixels of the focus mark' % (safe_name(button), marks))
    if len(buttons) != 6:
        fail('the main menu reads %d buttons, not 6' % len(buttons))
    log('before any key: %d menu buttons, %d with a focus mark' % (len(buttons), marked))
    key('Tab')
    control, _ = wait_focus_change(menu, (None, None))
    if control is None:
        stop('Tab on the main menu gave no control the focus')
    # The mark shows with the button's next paint, which a loaded machine may delay.
    extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def marked_now(path):
        nonlocal extents
        extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return yellow_on_frame(path, extents)

    after, _ = shot_until('menu_after_tab.png', marked_now)
    marks = yellow_on_frame(after, extents)
    if not marks:
        fail('after Tab, "%s" shows no focus mark' % safe_name(control))
    log('after Tab: "%s" has the focus and shows %d pixels of its mark' % (safe_name(control), marks))


def main():
    pid, out, first_round, orca_log = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4]
    app = find_app(pid, 60)
    if app is None:
        fail('the game never joined the accessibility registry')
        return 1
    menu = wait_active(app, (MAIN_MENU,), 60)
    if menu is None:
        fail('the main menu never became active')
        return 1
    player = Player(app, menu, first_round, Speech(orca_log))
    try:
        menu_shot_check(menu, out)
        log('main menu keys read from its buttons: %s' % player.keys)
        for wanted in ('Следующий тур', 'Состав команды', 'Настройка игры', 'Выход'):
            if wanted not in player.keys:
                fail('the main menu button "%s" tells no key of its own' % wanted)
        player.load_slot(1)
        player.play()
        player.quit()
    except Stop:
        pass
    except subprocess.CalledProcessError as error:
        fail('xdotool or ImageMagick failed: %s' % error)
    log('summary: %d weeks played, %d refused, %d injury messages read, injured starters exchanged: %s, '
        'rested: %s, season end %s, next season\'s first week %s, %d keys pressed, %.0f s' % (
            player.weeks_played, player.refusals, player.injury_news, player.injured_mended or 'none',
            player.all_rested or 'none', 'read' if player.season_end_seen else 'NOT reached',
            'played' if player.next_season_week else 'NOT played', keys_pressed[0], time.monotonic() - started))
    log('by ear: injured %s; league table %s; the match score heard as the window opened in %d matches, '
        'on %s in %d, missed in %d' % (
            player.injured_heard, 'heard' if player.league_heard else 'NOT heard', player.scores_heard,
            SCORE_KEY, player.scores_asked, player.scores_missed))
    if not player.injured_heard:
        fail('no injured man was found by ear in the squad table')
    if not player.league_heard:
        fail('the league leader, its points and the club\'s place were not learnt by ear')
    if not player.scores_heard or player.scores_missed:
        fail('the match score was not heard every week')
    if not player.injured_mended:
        fail('no injured starter was found in the squad table and exchanged')
    if not player.all_rested:
        fail('no injured man was set to "Нет тренировок"')
    if not player.season_end_seen:
        fail('the season-end screen was never reached')
    if not player.next_season_week:
        fail('the first week of the next season was not played')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
