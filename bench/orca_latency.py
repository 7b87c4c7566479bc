#!/usr/bin/python3
"""Key to Orca's first word: how long after the key that opens a screen Orca,
the desktop's screen reader, starts to speak it, end to end (xdotool's key,
the game, the accessibility bus, Orca, speech-dispatcher). Run by
orca_latency.sh, which starts the private display, Orca and the game.

    orca_latency.py ORCA_LOG REPEATS

Each screen is opened REPEATS times from the main menu (the league table
from the tables hub), each time once Orca has fallen silent, and closed by
Escape. Prints one line per screen: the key, the fastest, the median and the
slowest time in milliseconds, and Orca's first words; and a line for a
screen whose title Orca did not speak at all.
"""
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
from orca_speech import Speech, key, now  # noqa: E402

MENU = 'Футбольный клуб'        # the main menu's title, as Orca speaks it
HUB = 'Таблицы'
# (screen, the key that leads to it from the main menu, the key timed, the window title Orca speaks)
SCREENS = [
    ('squad', None, 'F2', 'Состав команды'),
    ('finance report', None, 'F3', 'Финансовый отчет'),
    ('options', None, 'F4', 'Настройка игры'),
    ('tables hub', None, 'F6', HUB),
    ('league table', 'F6', 'Return', 'Турнирная таблица'),
]
SPOKEN_SECONDS = 30   # a screen not spoken within this counts as silent


def quiet(speech):
    """Waits until Orca has said nothing for a while."""
    speech.settle(speech.mark(), first=1.0)


def open_by(speech, name, title):
    """Presses the key once Orca is silent and waits until Orca has spoken
    `title`; the log's place and the time of the key press."""
    quiet(speech)
    mark = speech.mark()
    pressed = now()
    key(name)
    if speech.wait_for(title, mark, SPOKEN_SECONDS) is None:
        return mark, None
    return mark, pressed


def main():
    log, repeats = sys.argv[1], int(sys.argv[2])
    speech = Speech(log)
    if speech.wait_for(MENU, 0, 60) is None:
        sys.exit('Orca never spoke the main menu')
    quiet(speech)
    print('%-16s %-8s %8s %8s %8s   %s' % ('screen', 'key', 'min ms', 'median', 'max ms', "Orca's first words"))
    for screen, before, timed, title in SCREENS:
        times = []
        first = ''
        silent = 0
        for _ in range(repeats):
            if before and open_by(speech, before, HUB)[1] is None:
                sys.exit('Orca never said "%s"' % HUB)
            mark, pressed = open_by(speech, timed, title)
            if pressed is None:
                silent += 1
            else:
                heard = speech.utterances(mark)
                times.append((heard[0].when - pressed) * 1000)
                first = heard[0].text
            # Back by Escape through the screens that led here, each spoken again.
            if before:
                open_by(speech, 'Escape', HUB)
            if open_by(speech, 'Escape', MENU)[1] is None:
                sys.exit('Orca never said the main menu again after the %s' % screen)
        if times:
            print('%-16s %-8s %8.0f %8.0f %8.0f   %s' % (screen, timed, min(times), statistics.median(times),
                                                         max(times), first[:60]), flush=True)
        if silent:
            print('%-16s %-8s not spoken within %d s in %d of %d openings' % (screen, timed, SPOKEN_SECONDS, silent,
                                                                              repeats), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
