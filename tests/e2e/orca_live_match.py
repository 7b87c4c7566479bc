#!/usr/bin/python3
"""Hears the user's live match through Orca, as a blind player does: the
main menu's "Следующий тур" key is pressed once the menu shows, and what Orca
speaks while the match plays must tell the kick-off, each goal with the club
that scored and the new score, and the final score; and Orca's focus must
not move while the match plays (a popup that took the keyboard would move
it).

    orca_live_match.py GAME_PID ORCA_LOG MATCHES

The clubs and the score are known from the match window's score and clock
line in the accessibility tree ("Вымпел 0 - 1 Сура, 12:00"), which only
tells the test what to listen for: every judgement is on Orca's speech. A
match without goals cannot show a goal heard: then the week is closed and
the next one played, up to MATCHES matches. Prints what it heard and
"FAIL ..." for each fault; exit status 0 when nothing failed.
"""
import re
import sys
import time

from atspi_tree import MAIN_MENU, MATCH, STATUS_LINE, active_window, children, fail, failures, find_app, poll, \
    safe_name, windows
from orca_speech import SCORE, Speech, key, scores_in, spoken

KICK_OFF = re.compile(r'Старт|[Нн]ачал')
GOAL = re.compile(r'(?<!\w)[Гг]ол(?!\w)')
FINAL = re.compile(r'Финиш|[Оо]кончен|[Кк]онец|[Ии]тог')
# Orca's focus moving to a window ("... to [dialog | Игра]. Notify: True"), and to the match window itself.
WINDOW_MOVE = re.compile(r' to \[(dialog|frame|window|alert|file chooser) \| ')
OWN_WINDOW = re.compile(r' to \[dialog \| %s\]' % MATCH)
FULL_TIME = 90         # the minute of the final whistle in a league match
WINDOW_SECONDS = 60    # the match window shows within this of the key
MATCH_SECONDS = 400    # a live match with its pauses ends within this
GOAL_WORDS_SECONDS = 3    # the words of one goal come within this of its first
SPOKEN_SECONDS = 20    # an event is spoken within this of showing, on a loaded machine too


def active_title(app):
    return safe_name(active_window(app)) or None


def wait_active(app, title, seconds):
    return bool(poll(lambda: active_title(app) == title, seconds))


def status_line(app):
    """The match window's score and clock line, as (home, home goals, away goals, away, minute), or None."""
    for window in windows(app):
        if safe_name(window) != MATCH:
            continue
        for child in children(window):
            match = STATUS_LINE.match(safe_name(child) or '')
            if match:
                home, a, b, away, minute = match.groups()
                return home, int(a), int(b), away, int(minute)
    return None


def short_name(club):
    """A club's name without its city in brackets, as a player calls it: "Ураган (Пермь)" is "Ураган"."""
    return club.split(' (')[0].strip()


def close_week(app, speech):
    """Closes the week's windows by Escape until the main menu has the keyboard again."""
    deadline = time.monotonic() + WINDOW_SECONDS
    while time.monotonic() < deadline:
        title = active_title(app)
        if title == MAIN_MENU:
            # The week is over once the menu keeps the keyboard.
            time.sleep(1.0)
            if active_title(app) == MAIN_MENU:
                return True
        elif title is not None:
            speech.press('Escape')
        else:
            time.sleep(0.1)
    return False


def hear_match(app, speech):
    """Plays one match by the key and judges what Orca said; True when it had a goal."""
    if not wait_active(app, MAIN_MENU, WINDOW_SECONDS):
        fail('the main menu does not have the keyboard for the next round')
        return None
    start = speech.mark()
    key('F5')
    if not wait_active(app, MATCH, WINDOW_SECONDS):
        fail('the match window never came after the key of "Следующий тур"')
        return None
    line = None
    deadline = time.monotonic() + WINDOW_SECONDS
    while line is None and time.monotonic() < deadline:
        line = status_line(app)
        time.sleep(0.1)
    if line is None:
        fail('the match window shows no score and clock line')
        return None
    home, away = line[0], line[3]
    print('the match: %s - %s' % (home, away), flush=True)
    # Orca's focus goes to the match window as it opens; from the moment Orca
    # has spoken it, the focus stays there while the match plays.
    if speech.wait_for(MATCH, start, WINDOW_SECONDS) is None:
        fail('the match window was not spoken as it opened')
    speech.settle(start)
    playing = speech.mark()
    # The clock starts at the kick-off, which is spoken as it happens.
    deadline = time.monotonic() + WINDOW_SECONDS
    while line is not None and line[4] < 1 and time.monotonic() < deadline:
        time.sleep(0.1)
        line = status_line(app)
    if speech.wait_for(KICK_OFF.pattern, start, SPOKEN_SECONDS) is None:
        fail('the kick-off was not heard: %s' % spoken(speech.utterances(start)))
    # The match is over when the final whistle is heard, or when the line has
    # stood still at full time for as long as speech may lag.
    final_line = line
    changed = time.monotonic()
    deadline = time.monotonic() + MATCH_SECONDS
    while time.monotonic() < deadline:
        now = status_line(app)
        if now is None:
            break
        if now != final_line:
            final_line, changed = now, time.monotonic()
        if speech.wait_for(FINAL.pattern, playing, 0) is not None:
            break
        if final_line[4] >= FULL_TIME and time.monotonic() - changed > SPOKEN_SECONDS:
            break
        time.sleep(0.5)
    final = speech.wait_for(FINAL.pattern, playing, SPOKEN_SECONDS)
    heard = speech.utterances(start)
    print('heard: %s' % spoken(speech.utterances(start)), flush=True)
    _, goals_a, goals_b, _, minute = final_line
    print('the line at the end: %s %d - %d %s, minute %d' % (home, goals_a, goals_b, away, minute), flush=True)
    if final is None:
        fail('the final whistle was not heard')
    else:
        after = ' '.join(u.text for u in heard if u.when >= final.when)
        if (goals_a, goals_b) not in scores_in(after):
            fail('the final score %d : %d was not heard with the final whistle: "%s"' % (goals_a, goals_b, after))
    # Each goal spoken once, with the club that scored and the score it made:
    # the scores heard with "Гол" are the match's goals one by one, each one
    # up for the club named. A goal's words may come as two utterances
    # ("Гол", then the club and score).
    goal_scores = []
    played = [u for u in heard if final is None or u.when < final.when]
    before = (0, 0)
    for i, u in enumerate(played):
        if not GOAL.search(u.text):
            continue
        words = u.text
        for later in played[i + 1:]:
            if later.when - u.when > GOAL_WORDS_SECONDS or GOAL.search(later.text):
                break
            words += ' ' + later.text
        scores = scores_in(words)
        if not scores:
            fail('a goal was heard without the score: "%s"' % words)
            continue
        score = scores[0]
        scorer = home if score == (before[0] + 1, before[1]) else away if score == (before[0], before[1] + 1) \
            else None
        if scorer is None:
            fail('the goal "%s" does not follow %d : %d' % (words, *before))
        elif short_name(scorer) not in words[:SCORE.search(words).start()]:
            # The scorer is named before the score ("Гол: Оскол. Ураган 0 : 1 Оскол").
            fail('the goal "%s" does not name %s, who scored, before the score' % (words, short_name(scorer)))
        goal_scores.append(score)
        before = score
    print('goals heard: %s' % goal_scores, flush=True)
    if len(goal_scores) != goals_a + goals_b:
        fail('%d goals were heard, the match had %d' % (len(goal_scores), goals_a + goals_b))
    # No other window ever takes Orca's focus (a popup at the kick-off came
    # while the match window was still being spoken), and once the match
    # window has been spoken the focus does not move at all.
    strays = [m for m in speech.focus_moves(start) if WINDOW_MOVE.search(m) and not OWN_WINDOW.search(m)]
    if strays:
        fail('another window took the focus %d times during the match, first: %s' % (len(strays), strays[0][:300]))
    moves = speech.focus_moves(playing)
    if moves:
        fail('the focus moved %d times while the match played, first: %s' % (len(moves), moves[0][:300]))
    return goals_a + goals_b > 0


def main():
    pid, log, matches = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    speech = Speech(log)
    app = find_app(pid, WINDOW_SECONDS)
    if app is None:
        fail('the game never joined the accessibility registry')
        return 1
    for number in range(1, matches + 1):
        had_goal = hear_match(app, speech)
        if had_goal is None or had_goal or failures:
            break
        print('match %d had no goal: the next week is played' % number, flush=True)
        if not close_week(app, speech):
            fail('the week did not end with the main menu')
            break
    else:
        fail('none of %d matches had a goal to hear' % matches)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
