#!/usr/bin/env bash
# shellcheck disable=SC2046  # the places are "X Y WIDTH HEIGHT": four words each
# The season screens in the real game on a private Xvfb display, driven by
# xdotool as a player would: after two weeks it walks tables hub -> league
# table -> a club -> its calendar -> back -> results grid; hub -> cup bracket;
# hub -> "Статистика" -> history -> graph; hub -> "Игра в чемпионате"; hub ->
# "Календарь". Every screen is kept as a screenshot in OUTPUT_DIR.
#   tables_test.sh path/to/turvel OUTPUT_DIR
set -uo pipefail
game=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
source "$(dirname "$0")/driver.sh"

# open_screen NAME CLICK_WINDOW CONTROL: clicks the control of that name and
# waits for window NAME; its id
open_screen() {
  click_named "$2" "$3"
  wait_window "$1" 10
}

# close_screen ID: the screen's "X"
close_screen() {
  click_named "$1" Закрыть
  wait_gone "$1" 10 || fail "window $1 closes"
}

work=$(mktemp -d)
start_xvfb 1024x768 "$out/xvfb.log"
start_game "$work" "$out/game.log" "$game"
menu=$(wait_menu 20) || { fail "main menu shown"; exit 1; }
for week in 1 2; do
  click_named "$menu" "Следующий тур"
  close_week_screens
done

open_hub() { open_screen '^Таблицы$' "$menu" Таблицы; }

# 1. Hub -> league table -> a club -> its calendar -> back -> results grid.
if hub=$(open_hub); then
  ok "tables hub shown"
  wait_shot hub 10 area_has_colour $(label_rect "$hub" " года$") FFFF00 && ok "hub: yellow date line" ||
    fail "hub: yellow date line"
  if table=$(open_screen '^Турнирная таблица$' "$hub" "Высшая лига"); then
    ok "league table shown"
    wait_shot league_table 10 area_has_colour $(display_rect "$table" "Турнирная таблица") FFFFFF &&
      ok "table: white club names" || fail "table: white club names"
    # The third row's club: a click on the middle of the table's row is on the club's name.
    if click_named "$table" "Турнирная таблица" 2 && club=$(wait_window '^Команда$' 10); then
      ok "other club's view shown"
      shot other_club "$club"
      if calendar=$(open_screen '^Календарь$' "$club" Календарь); then
        ok "club calendar shown"
        shot club_calendar "$calendar"
        close_screen "$calendar"
      else
        fail "club calendar shown"
      fi
      close_screen "$club"
    else
      fail "other club's view shown"
    fi
    if grid=$(open_screen '^Результаты игр$' "$table" "Результаты игр"); then
      ok "results grid shown"
      shot results_grid "$grid"
      close_screen "$grid"
    else
      fail "results grid shown"
    fi
    close_screen "$table"
  else
    fail "league table shown"
  fi

  # 2. Hub -> cup bracket.
  if cup=$(open_screen '^Кубок$' "$hub" Кубок); then
    ok "cup bracket shown"
    wait_shot cup_bracket 10 area_has_colour $(label_rect "$cup" "^Кубок России: ") FFFF00 &&
      ok "bracket: yellow caption" || fail "bracket: yellow caption"
    close_screen "$cup"
  else
    fail "cup bracket shown"
  fi

  # 3. Hub -> "Статистика" -> history -> graph of 2001.
  if history=$(open_screen '^Статистика$' "$hub" Статистика); then
    ok "club history shown"
    shot club_history "$history"
    if graph=$(open_screen '^Графики$' "$history" "График 2001 года"); then
      ok "position graph shown"
      wait_shot position_graph 10 area_has_colour $(window_rect "$graph") 00FF00 && ok "graph: lime curve" ||
        fail "graph: lime curve"
      area_has_colour "$out/position_graph.png" $(window_rect "$graph") 808080 && ok "graph: grey grid" || fail "graph: grey grid"
      close_screen "$graph"
    else
      fail "position graph shown"
    fi
    close_screen "$history"
  else
    fail "club history shown"
  fi

  # 4. Hub -> "Игра в чемпионате".
  if info=$(open_screen '^Информация$' "$hub" "Игра в чемпионате"); then
    ok "pre-match comparison shown"
    wait_shot comparison 10 area_has_colour $(label_rect "$info" "^Место в лиге$") 00FFFF &&
      ok "comparison: aqua captions" || fail "comparison: aqua captions"
    close_screen "$info"
  else
    fail "pre-match comparison shown"
  fi

  # 5. Hub -> "Календарь": the user's own calendar.
  if calendar=$(open_screen '^Календарь$' "$hub" Календарь); then
    ok "user's calendar shown"
    shot user_calendar "$calendar"
    close_screen "$calendar"
  else
    fail "user's calendar shown"
  fi
  close_screen "$hub"
else
  fail "tables hub shown"
fi

kill -0 "$pid" 2>/dev/null && ok "game still runs" || fail "game still runs"
click_named "$menu" Выход
wait_exit "$pid" 10 || kill "$pid" 2>/dev/null
rm -rf "$work"
echo "tables e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
