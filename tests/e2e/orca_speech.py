"""What Orca, the desktop's screen reader, speaks while an end-to-end test
plays the game by keys: read from Orca's log (orca_launch.py writes it, one
timestamped record per line, "SPEECH OUTPUT: '...'" for each utterance and
"Changing locusOfFocus" for each move of Orca's focus).

    speech = Speech(log_path)
    heard = speech.press('F2')                 # the key, then every utterance until speech settles
    line = speech.wait_for(r'Баланс', mark)    # the first utterance since `mark` that matches

A test never sleeps to let Orca catch up: it waits for the first utterance
after a key (within FIRST_SECONDS) and then for speech to pause for
QUIET_SECONDS, or for an utterance it expects, with a deadline.
"""
import datetime
import re
import subprocess
import time

FIRST_SECONDS = 30.0   # the first word after a key comes within this, on a loaded machine too
QUIET_SECONDS = 2.0    # speech that pauses this long after its first word has settled
POLL_SECONDS = 0.05

# A score, shown or spoken ("2 - 1", "2 : 1", "2:1"), never the match clock ("45:00").
SCORE = re.compile(r'(?<![\d:])(\d{1,2})\s*[:\-–]\s*([1-9]\d|\d)(?![\d:])')
RECORD = re.compile(r'^(\d\d):(\d\d):(\d\d)\.(\d{6}) - (.*)$')
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\}|\S*)\s*$", re.S)
FOCUS = 'ORCA: Changing locusOfFocus from '


class Utterance:
    """One utterance: when Orca logged it (seconds of the day) and its text."""

    def __init__(self, when, text):
        self.when = when
        self.text = text

    def __repr__(self):
        return repr(self.text)


def seconds_of_day(moment):
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


def now():
    """The time of day in the clock of Orca's log."""
    return seconds_of_day(datetime.datetime.now())


class Speech:
    """Orca's log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.records = []   # (seconds of the day, text) of each record read so far
        self._tail = ''     # the last line read while Orca was still writing it
        self._offset = 0
        self._open = False  # whether an indented line goes on the last record

    def _read(self):
        with open(self.path, encoding='utf-8', errors='replace') as log:
            log.seek(self._offset)
            chunk = log.read()
            self._offset = log.tell()
        text = self._tail + chunk
        lines = text.split('\n')
        self._tail = lines.pop()   # no newline yet: Orca is writing it
        for line in lines:
            match = RECORD.match(line)
            if match:
                hours, minutes, seconds, micro, body = match.groups()
                when = int(hours) * 3600 + int(minutes) * 60 + int(seconds) + int(micro) / 1e6
                self.records.append((when, body))
                self._open = True
            elif self._open and line.startswith(' '):
                # A record of several lines goes on indented.
                when, body = self.records[-1]
                self.records[-1] = (when, body + '\n' + line.strip())
            else:
                # Anything else (a Python traceback Orca prints into its log)
                # ends the record before it: its indented lines are not Orca's words.
                self._open = False

    def mark(self):
        """A place in the log: what comes after it is new."""
        self._read()
        return len(self.records)

    def utterances(self, mark=0):
        """Every utterance since `mark`, in order."""
        self._read()
        found = []
        for when, body in self.records[mark:]:
            match = SPOKEN.match(body)
            if match:
                found.append(Utterance(when, match.group(1)))
        return found

    def focus_moves(self, mark=0):
        """Every move of Orca's focus since `mark`, as the log tells it."""
        self._read()
        return [body for _, body in self.records[mark:] if body.startswith(FOCUS)]

    def settle(self, mark, first=FIRST_SECONDS, quiet=QUIET_SECONDS):
        """The utterances since `mark` once speech has settled: the first within
        `first` seconds (none when nothing is said), then none for `quiet`."""
        deadline = time.monotonic() + first
        count = 0
        quiet_since = time.monotonic()
        while True:
            heard = self.utterances(mark)
            if len(heard) != count:
                count = len(heard)
                quiet_since = time.monotonic()
            elif count and time.monotonic() - quiet_since >= quiet:
                return heard
            elif not count and time.monotonic() > deadline:
                return heard
            time.sleep(POLL_SECONDS)

    def press(self, *keys, first=FIRST_SECONDS, quiet=QUIET_SECONDS):
        """Presses the keys (xdotool names) one after the other, each once speech
        after the one before settled; returns what was said after the last."""
        heard = []
        for name in keys:
            mark = self.mark()
            key(name)
            heard = self.settle(mark, first, quiet)
        return heard

    def wait_for(self, pattern, mark, seconds):
        """The first utterance since `mark` that matches `pattern` (a regular
        expression, searched), or None when none came within `seconds`."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            for utterance in self.utterances(mark):
                if wanted.search(utterance.text):
                    return utterance
            if time.monotonic() > deadline:
                return None
            time.sleep(POLL_SECONDS)


def key(name):
    """One key pressed and released, sent to the window that has the keyboard."""
    subprocess.run(['xdotool', 'key', name], check=True)


def scores_in(text):
    """Every score in the text, as pairs of numbers."""
    return [(int(a), int(b)) for a, b in SCORE.findall(text)]


def spoken(heard):
    """The utterances' texts joined, for a report."""
    return ' | '.join(u.text for u in heard)
