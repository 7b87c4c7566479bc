#!/usr/bin/env bash
# The club's screens in the real game on a private Xvfb display, driven by
# xdotool as a player would: a game whose eleven has an injured starter is
# loaded, the next week is refused, the careful player mends the eleven on the
# squad and training screens, looks at the tactics and sell screens, and the
# next press plays the week. Screenshots of the four screens stay in OUTPUT_DIR.
#   club_screens_test.sh path/to/turvel path/to/turvel_squadfix OUTPUT_DIR
set -uo pipefail
mkdir -p "$3"
game=$(realpath "$1")
squadfix=$(realpath "$2")
out=$(realpath "$3")
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
source "$(dirname "$0")/driver.sh"

# click WINDOW X Y: a left click, then a moment for the screen to answer
click() {
  click_at "$@"
  sleep 0.15
}

# The table row of a squad place: places 1..11 on rows 0..10, then the separator.
row_of() { if [ "$1" -le 11 ]; then echo $(($1 - 1)); else echo "$1"; fi; }

work=$(mktemp -d)  # the game's working folder: the save goes here
round=$("$squadfix" save "$work" 4) || { echo "FAIL no game with a refused eleven"; exit 1; }
steps=$("$squadfix" steps "$work")
echo "the saved game stands at round $round; the careful player's steps:"
echo "$steps"

start_xvfb 1024x768 "$out/xvfb-club.log"
cd "$work"
"$game" >"$out/club_game.log" 2>&1 &
pid=$!
menu=$(wait_window 'Футбольный клуб "Турвель"' 20) || { fail "main menu shown"; exit 1; }
sleep 0.5

# Load slot 1 through the options screen.
click "$menu" 480 423
if options=$(wait_window '^Настройка игры$' 10); then
  sleep 0.3
  click "$options" 100 102
  if slots=$(wait_window '^Сохранение и загрузка$' 10); then
    sleep 0.3
    click "$slots" 62 97
    sleep 0.5
    ok "slot 1 loaded"
  else
    fail "load screen shown"
  fi
  click "$options" 583 392
else
  fail "options screen shown"
fi

# The next press is refused: only the message screen comes.
click "$menu" 240 479
if message=$(wait_window '^Ошибка$' 10); then
  shot refused_week
  close_week_screens && fail "refused week: no round played" || ok "refused week: no round played"
else
  fail "refusal shown"
fi

# The squad screen: the careful player's steps.
click "$menu" 240 423
if squad=$(wait_window '^Состав команды$' 10); then
  ok "squad screen shown"
  shot squad_screen
  trained=""
  while read -r what a b; do
    [ -z "$what" ] && continue
    if [ "$what" = exchange ]; then
      click "$squad" 120 $((78 + 16 * $(row_of "$a")))
      click "$squad" 120 $((78 + 16 * $(row_of "$b")))
      [ -z "$trained" ] && shot squad_marked
      click "$squad" 554 132
      ok "exchanged places $a and $b"
    else
      click "$squad" 554 87
      if training=$(wait_window '^Тренировочный процесс$' 10); then
        click "$training" 120 $((70 + 16 * $(row_of "$a")))
        click "$training" 490 91
        [ -z "$trained" ] && shot training_screen
        trained=1
        click "$training" 583 392
        ok "place $a set to rest"
      else
        fail "training screen shown"
      fi
    fi
  done <<<"$steps"
  shot squad_mended

  click "$squad" 554 177
  if tactics=$(wait_window '^Смена тактики команды$' 10); then
    click "$tactics" 80 208
    shot tactics_screen
    click "$tactics" 583 392
    ok "tactics screen shown"
  else
    fail "tactics screen shown"
  fi

  # Offer the last reserve for sale and close the sell screen without selling.
  click "$squad" 120 $((78 + 16 * 18))
  click "$squad" 554 222
  if sale=$(wait_window '^Продажа футболиста$' 10); then
    shot sell_screen
    click "$sale" 583 392
    ok "sell screen shown"
  else
    id=$(xdotool search --onlyvisible --name '^Ошибка$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && click "$id" 583 392
    fail "sell screen shown"
  fi
  click "$squad" 583 392
else
  fail "squad screen shown"
fi

# The week is played now.
click "$menu" 240 479
close_week_screens && ok "the mended eleven plays the week" || fail "the mended eleven plays the week"

kill "$pid" 2>/dev/null
rm -rf "$work"
echo "club screens e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
