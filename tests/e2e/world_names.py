#!/usr/bin/python3
"""Writes world files of long, unusual names from the built-in world a
`turvel-sim world export` wrote, every name at the limit the game allows
(28 characters for a club entry "Name (City)", 25 for "Surname Firstname";
characters are Unicode code points, as the game counts them).

    world_names.py mixed BUILT_IN WORLD NAMES
        Every club and the 18 players of club 20 (the default club) renamed
        with letters of several scripts: Latin with diacritics, Greek,
        Cyrillic, CJK and letters with combining marks. NAMES gets the names
        a screen shows: "club<TAB>entry" for each club, "player<TAB>name" for
        each player of club 20.
    world_names.py renamed WORLD OTHER NAMES
        The same world with every club and every player of club 20 renamed
        once more (a world file changed after a game was saved in it); NAMES
        as above.
    world_names.py wide LETTERS BUILT_IN WORLD
        Every club entry and every player name made of the two letters of
        LETTERS alone (the widest ones: "ШЩ", "WM", "田国"), club names told
        apart by the order of the two letters.
"""
import sys

CLUB_ENTRY_LIMIT = 28   # "Name (City)"
PLAYER_NAME_LIMIT = 25  # "Surname Firstname"
CLUBS = 32
PLAYERS_PER_CLUB = 18
DEFAULT_CLUB = 20

# (name, city, the letter that fills the name up to the limit): one of each script.
CLUB_STEMS = [
    ('Žďárský Ŕáčíňéc Ǭ', 'Łódź', 'ő'),
    ('Ἀθλητικὸς Ὅμιλος', 'Ῥόδος', 'ῷ'),
    ('Щёлковский Шахтёр', 'Жуковский', 'Щ'),
    ('東京蹴球倶楽部', '横浜', '蹴'),
    ('Ma\u0301\u0308gi\u0300c Ca\u0303\u0304ta\u0306', 'Pe\u0327\u0301cs', 'a\u0308'),
]
# (surname, first name, filler) of the players of the default club.
PLAYER_STEMS = [
    ('Ñúñez-Ölçeğüçü', 'Ðorđe', 'ș'),
    ('Παπαδημητρόπουλος', 'Ἰωάννης', 'ω'),
    ('Щербаков-Шишкин', 'Жорж', 'Щ'),
    ('欧阳', '志远', '龍'),
    ('Ko\u0301\u0332va\u0301\u0332c\u030c', 'Zo\u0308\u0304e\u0301', 'n\u0303'),
    ('Wójcik-Łukasiewicz', 'Źenia', 'W'),
]


def read_lines(path):
    with open(path, encoding='utf-8') as file:
        return file.read().split('\n')


def write_lines(path, lines):
    with open(path, 'w', encoding='utf-8', newline='') as file:
        file.write('\n'.join(lines))


def filled(stem, filler, length):
    """The stem cut or filled with copies of filler to exactly length code points."""
    text = stem
    while len(text) < length:
        text += filler
    return text[:length]


def tag(number):
    """A letter telling club `number` apart from the other clubs of its script."""
    return 'ABCDEFGH'[number // len(CLUB_STEMS)]


def mixed_club(number):
    name, city, filler = CLUB_STEMS[number % len(CLUB_STEMS)]
    room = CLUB_ENTRY_LIMIT - len(' ()') - len(city) - 1
    return filled(name, filler, room) + tag(number), city


def mixed_player(place):
    surname, first, filler = PLAYER_STEMS[place % len(PLAYER_STEMS)]
    surname = filled(surname, filler, PLAYER_NAME_LIMIT - 1 - len(first) - 1) + str(place % 10)
    return surname, first


def rewrite(lines, club_of, player_of):
    """The world's lines with club k and player k renamed where club_of/player_of give a name."""
    clubs = players = 0
    out = []
    for line in lines:
        columns = line.split('\t')
        if columns[0] == 'club':
            clubs += 1
            named = club_of(clubs)
            out.append('\t'.join(('club',) + named) if named else line)
        elif columns[0] == 'player':
            players += 1
            named = player_of(players)
            out.append('\t'.join(('player',) + named) if named else line)
        else:
            out.append(line)
    if clubs != CLUBS or players != CLUBS * PLAYERS_PER_CLUB:
        sys.exit('not a whole world: %d clubs, %d players' % (clubs, players))
    return out


def default_club_place(player):
    """The place (1..18) of player `player` in the default club, None for another club's player."""
    first = (DEFAULT_CLUB - 1) * PLAYERS_PER_CLUB + 1
    return player - first + 1 if first <= player < first + PLAYERS_PER_CLUB else None


def mixed(built_in, world, names):
    shown = []

    def club_of(number):
        name, city = mixed_club(number)
        entry = '%s (%s)' % (name, city)
        assert len(entry) == CLUB_ENTRY_LIMIT, entry
        shown.append('club\t' + entry)
        return name, city

    def player_of(number):
        place = default_club_place(number)
        if place is None:
            return None
        surname, first = mixed_player(place)
        assert len(surname) + 1 + len(first) == PLAYER_NAME_LIMIT, (surname, first)
        shown.append('player\t%s %s' % (surname, first))
        return surname, first

    write_lines(world, rewrite(read_lines(built_in), club_of, player_of))
    write_lines(names, shown + [''])


def renamed(world, other, names):
    """Every club and default-club player renamed: the first letter of the name made a "Q"."""
    lines = read_lines(world)
    clubs = [line.split('\t') for line in lines if line.startswith('club\t')]
    players = [line.split('\t') for line in lines if line.startswith('player\t')]
    shown = []

    def club_of(number):
        name, city = 'Q' + clubs[number - 1][1][1:], clubs[number - 1][2]
        shown.append('club\t%s (%s)' % (name, city))
        return name, city

    def player_of(number):
        if default_club_place(number) is None:
            return None
        surname, first = 'Q' + players[number - 1][1][1:], players[number - 1][2]
        shown.append('player\t%s %s' % (surname, first))
        return surname, first

    write_lines(other, rewrite(lines, club_of, player_of))
    write_lines(names, shown + [''])


def wide(letters, built_in, world):
    a, b = letters
    city_length = 5

    def club_of(number):
        name_length = CLUB_ENTRY_LIMIT - len(' ()') - city_length
        bits = format(number, '0%db' % name_length)
        return ''.join(b if bit == '1' else a for bit in bits), a * city_length

    def player_of(number):
        half = (PLAYER_NAME_LIMIT - 1) // 2
        return a * half, (b if number % 2 else a) * (PLAYER_NAME_LIMIT - 1 - half)

    write_lines(world, rewrite(read_lines(built_in), club_of, player_of))


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else ''
    if mode == 'mixed' and len(sys.argv) == 5:
        mixed(*sys.argv[2:])
    elif mode == 'renamed' and len(sys.argv) == 5:
        renamed(*sys.argv[2:])
    elif mode == 'wide' and len(sys.argv) == 5 and len(sys.argv[2]) == 2:
        wide(*sys.argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
