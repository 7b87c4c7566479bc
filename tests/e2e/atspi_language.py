#!/usr/bin/python3
"""Reads the running game's main menu through the desktop's accessibility
interface (AT-SPI) and checks the language it speaks.

In English ("en") every name the main menu shows is the English that
translations/turvel_en.ts gives its Russian text, and no name is left in
Russian; "Next round" is pressed and every screen the week raises is closed
by its close control, each of them titled in English, the round's results
among them. In Russian ("ru") the main menu shows its Russian names. The
program ends through the main menu's exit control.

    atspi_language.py GAME_PID TS_FILE en|ru OUTPUT_DIR

Prints "ok ..." and "FAIL ..." lines; exit status 0 when nothing failed.
Keeps main_menu_LANGUAGE.png and one picture of each week's screen.
"""
import os
import re
import sys
import time
import xml.etree.ElementTree as ElementTree

from atspi_tree import MAIN_MENU, check, control_in, controls, failures, find_app, press, screenshot, wait_gone, \
    window_in, windows

MENU_CONTROLS = ('Состав команды', 'Финансовый отчет', 'Настройка игры', 'Следующий тур', 'Таблицы', 'Выход')
NEXT_ROUND = 'Следующий тур'
EXIT = 'Выход'
CLOSE = 'Закрыть'
ROUND_RESULTS = 'Игры текущего тура'
WINDOW_SECONDS = 60  # for the main menu to show after the start
WEEK_SECONDS = 90    # for the week's screens to come and be closed
SETTLED_SECONDS = 3  # the main menu alone this long: the week is over

def russian(text):
    return re.search('[А-Яа-яЁё]', text) is not None


def translations(ts_file):
    """Each Russian source text of the translation file with its English texts (one per context)."""
    english = {}
    for message in ElementTree.parse(ts_file).getroot().iter('message'):
        translation = message.find('translation')
        if translation is not None and translation.text and translation.get('type') is None:
            english.setdefault(message.findtext('source'), set()).add(translation.text)
    return english


class Names:
    """The names a Russian text shows under in the language checked."""

    def __init__(self, ts_file, language):
        self.english = translations(ts_file) if language == 'en' else None

    def of(self, source):
        if self.english is None:
            return {source}
        found = self.english.get(source, set())
        if not found:
            check(False, 'no English for "%s" in the translation file' % source)
        return found


def play_week(app, menu, names, out):
    """Presses "Next round" and closes the screens the week raises; their titles."""
    next_round = control_in(menu, names.of(NEXT_ROUND))
    if not check(next_round is not None, 'the main menu has its "next round" control'):
        return []
    press(next_round)
    seen = []
    close_names = names.of(CLOSE)
    deadline = time.monotonic() + WEEK_SECONDS
    alone_since = time.monotonic()
    while time.monotonic() < deadline:
        raised = [w for w in windows(app) if w != menu and controls(w)]
        if not raised:
            if seen and time.monotonic() - alone_since >= SETTLED_SECONDS:
                break
            time.sleep(0.2)
            continue
        window = raised[0]
        seen.append(window.name)
        screenshot(os.path.join(out, 'week_%02d.png' % len(seen)))
        closer = control_in(window, close_names)
        if not check(closer is not None, 'screen "%s" has its close control' % window.name):
            break
        press(closer)
        wait_gone(window, 10)
        alone_since = time.monotonic()
    return seen


def main():
    pid, ts_file, language, out = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    names = Names(ts_file, language)
    app = find_app(pid, WINDOW_SECONDS)
    if not check(app is not None, 'the game joined the accessibility registry'):
        return 1
    menu = window_in(app, names.of(MAIN_MENU), WINDOW_SECONDS)
    if not check(menu is not None, 'main menu titled in %s' % language):
        print('windows shown: %s' % [w.name for w in windows(app)], flush=True)
        return 1
    screenshot(os.path.join(out, 'main_menu_%s.png' % language))
    shown = [c.name for c in controls(menu)]
    print('main menu: "%s": %s' % (menu.name, ', '.join(shown)), flush=True)
    for source in MENU_CONTROLS:
        check(any(name in names.of(source) for name in shown), 'main menu shows "%s" in %s' % (source, language))
    if language == 'en':
        check(not any(russian(name) for name in shown), 'no Russian name left on the main menu')
        seen = play_week(app, menu, names, out)
        print('the week raised: %s' % ', '.join(seen), flush=True)
        check(any(title in names.of(ROUND_RESULTS) for title in seen), "the round's results shown")
        check(seen and not any(russian(title) for title in seen), "the week's screens titled in English")
    exit_control = control_in(menu, names.of(EXIT))
    if check(exit_control is not None, 'the main menu has its exit control'):
        press(exit_control)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
