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

# close WINDOW: its "X", and true once the window is gone
close() {
  click_named "$1" Закрыть
  wait_gone "$1" 10
}

# The table row of a squad place: places 1..11 on rows 0..10, then the separator.
row_of() { if [ "$1" -le 11 ]; then echo $(($1 - 1)); else echo "$1"; fi; }

work=$(mktemp -d)  # the game's working folder: the save goes here
round=$("$squadfix" save "$work" 4) || { echo "FAIL no game with a refused eleven"; exit 1; }
steps=$("$squadfix" steps "$work")
echo "the saved game stands at round $round; the careful player's steps:"
echo "$steps"

start_xvfb 1024x768 "$out/xvfb-club.log"
start_game "$work" "$out/club_game.log" "$game"
menu=$(wait_menu 20) || { fail "main menu shown"; exit 1; }

# Load slot 1 through the options screen: the slot screen closes once the game is loaded.
if open_slots "Загрузить игру"; then
  click_named "$slots" "Ячейка 1"
  wait_gone "$slots" 10 && ok "slot 1 loaded" || fail "slot 1 loaded"
else
  fail "load screen shown"
fi
[ -n "${options:-}" ] && { close "$options" || fail "options screen closes"; }

# The next press is refused: only the message screen comes.
click_named "$menu" "Следующий тур"
if message=$(wait_window '^Ошибка$' 10); then
  shot refused_week "$message"
  close_week_screens && fail "refused week: no round played" || ok "refused week: no round played"
else
  fail "refusal shown"
fi

# The squad screen: the careful player's steps.
click_named "$menu" "Состав команды"
if squad=$(wait_window '^Состав команды$' 10); then
  ok "squad screen shown"
  shot squad_screen "$squad"
  trained=""
  while read -r what a b; do
    [ -z "$what" ] && continue
    if [ "$what" = exchange ]; then
      click_named "$squad" "Имя и фамилия" "$(row_of "$a")"
      click_named "$squad" "Имя и фамилия" "$(row_of "$b")"
      [ -z "$trained" ] && shot squad_marked "$squad"
      click_named "$squad" Замена
      ok "exchanged places $a and $b"
    else
      click_named "$squad" Тренинг
      if training=$(wait_window '^Тренировочный процесс$' 10); then
        click_named "$training" "Имя и фамилия" "$(row_of "$a")"
        click_named "$training" "Нет тренировок"
        [ -z "$trained" ] && shot training_screen "$training"
        trained=1
        close "$training"
        ok "place $a set to rest"
      else
        fail "training screen shown"
      fi
    fi
  done <<<"$steps"
  shot squad_mended "$squad"

  click_named "$squad" Тактика
  if tactics=$(wait_window '^Смена тактики команды$' 10); then
    click_named "$tactics" "Тактика: Защита"
    shot tactics_screen "$tactics"
    close "$tactics"
    ok "tactics screen shown"
  else
    fail "tactics screen shown"
  fi

  # Offer the last reserve for sale and close the sell screen without selling.
  click_named "$squad" "Имя и фамилия" "$(row_of 18)"
  click_named "$squad" Продажа
  if sale=$(wait_window '^Продажа футболиста$' 10); then
    shot sell_screen "$sale"
    close "$sale"
    ok "sell screen shown"
  else
    id=$(xdotool search --onlyvisible --name '^Ошибка$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && close "$id"
    fail "sell screen shown"
  fi
  close "$squad"
else
  fail "squad screen shown"
fi

# The week is played now.
click_named "$menu" "Следующий тур"
close_week_screens && ok "the mended eleven plays the week" || fail "the mended eleven plays the week"

kill "$pid" 2>/dev/null
rm -rf "$work"
echo "club screens e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
