#!/usr/bin/env bash
# The club's money end to end: the real game on a private Xvfb display, driven
# by xdotool. It loads a new game given 1,234,567 $ (slot 1, made by turvel-sim:
# a new game's cash pays neither a player nor seats), opens the finance report, steps
# the medical staff once, buys the cheapest offer on the buy screen, buys seats
# on the stadium screen and saves again (slot 2). turvel-sim inspect of both
# saves must show the bought player in the user's squad, his price among the
# footballers' expense, 500 more seats, the next staff level and the cash
# reduced by exactly the price and the seats.
#   money_test.sh path/to/turvel path/to/turvel-sim OUTPUT_DIR
set -uo pipefail
game=$1
sim=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
source "$(dirname "$0")/driver.sh"

# save_to_slot N: options -> "Сохранить игру" -> slot N -> a title -> Return -> "X"
save_to_slot() {
  open_slots "Сохранить игру" || { fail "save screen shown"; return 1; }
  click_named "$slots" "Ячейка $1"
  xdotool type --window "$slots" --delay 20 "Money $1"
  press_return "$slots"
  saved_into "$work/Saves/$1.sav" "Money $1" || return 1
  click_named "$options" Закрыть
  wait_gone '^Настройка игры$' 5
}

work=$(mktemp -d)  # the game's working folder: saves and settings go here
mkdir -p "$work/Saves"
# A new game with the default club (slot 20) whose cash is set to 1,234,567 $
# in the image and whose last reserve place is emptied: a new game's squad is full.
"$sim" new --club 20 --seed 5 --save "$work/Saves/1.sav" || { fail "turvel-sim new"; exit 1; }
python3 - "$work/Saves/1.sav" <<'PATCH'
import struct, sys
CASH = 20292     # the user's cash: a little-endian 32-bit integer
SLOTS = 864      # two bytes per slot 1..32: slot key, club id
SQUADS = 1444    # per club 1..32, 18 places of 32-bit player ids
USER_SLOT, LAST_PLACE = 20, 18
with open(sys.argv[1], "r+b") as image:
    data = bytearray(image.read())
    club = data[SLOTS + 2 * (USER_SLOT - 1) + 1]
    struct.pack_into("<i", data, CASH, 1234567)
    struct.pack_into("<i", data, SQUADS + 4 * (18 * (club - 1) + LAST_PLACE - 1), 0)
    image.seek(0)
    image.write(data)
PATCH
start_xvfb 1024x768 "$out/xvfb-money.log"
start_game "$work" "$out/money-game.log" "$game"
menu=$(wait_menu 20) || { fail "main menu shown"; kill "$pid"; exit 1; }

# load_slot N: options -> "Загрузить игру" -> slot N -> "X"
load_slot() {
  open_slots "Загрузить игру" || { fail "load screen shown"; return 1; }
  click_named "$slots" "Ячейка $1"
  wait_gone "$slots" 10 || return 1  # the slot screen closes once the game is loaded
  click_named "$options" Закрыть
  wait_gone '^Настройка игры$' 5
}

load_slot 1 && ok "rich game loaded from slot 1" || fail "rich game loaded from slot 1"
"$sim" inspect "$work/Saves/1.sav" >"$out/money-before.json" || fail "inspect slot 1"
# The cheapest offer: its row on the buy screen (0..10) and its price.
read -r row price < <(jq -r '[.TransferList | to_entries[] | select(.value.Slot > 0)
  | {row: .key, price: .value.Price}] | min_by(.price) | "\(.row) \(.price)"' "$out/money-before.json")
echo "cheapest offer: row $row, price $price"

# The finance button of the main menu, then the report's lines by their names.
click_named "$menu" "Финансовый отчет"
if finance=$(wait_window '^Финансовый отчет$' 10); then
  ok "finance report shown"
  shot finance_report "$finance"
  click_named "$finance" "Медицынский персонал"
  shot finance_report_staff_stepped "$finance"

  click_named "$finance" Футболисты
  if buy=$(wait_window '^Трансфер$' 10); then
    ok "buy screen shown"
    click_named "$buy" "Имя и фамилия" "$row"  # the offer's name
    shot buy_screen "$buy"
    click_named "$buy" Купить
    shot buy_screen_bought "$buy"
    click_named "$buy" Закрыть
    wait_gone '^Трансфер$' 5 && ok "buy screen closed" || fail "buy screen closed"
  else
    fail "buy screen shown"
  fi

  click_named "$finance" "Модернизация стадиона"
  if stadium=$(wait_window '^Модернизация стадиона$' 10); then
    ok "stadium screen shown"
    shot stadium_screen "$stadium"
    click_named "$stadium" "Увеличить количество мест (500 мест = 25000 $)"
    shot stadium_screen_seats_bought "$stadium"
    click_named "$stadium" Закрыть
    wait_gone '^Модернизация стадиона$' 5 && ok "stadium screen closed" || fail "stadium screen closed"
  else
    fail "stadium screen shown"
  fi
  shot finance_report_after "$finance"
  click_named "$finance" Закрыть
  wait_gone '^Финансовый отчет$' 5 && ok "finance report closed" || fail "finance report closed"
else
  fail "finance report shown"
fi

save_to_slot 2 && ok "game saved into slot 2" || fail "game saved into slot 2"
"$sim" inspect "$work/Saves/2.sav" >"$out/money-after.json" || fail "inspect slot 2"

# check NAME JQ-EXPRESSION: the expression, given both saves as $b and $a, is true
check() {
  if jq -e --slurpfile b "$out/money-before.json" --slurpfile a "$out/money-after.json" -n \
    "\$b[0] as \$b | \$a[0] as \$a | $2" >/dev/null; then ok "$1"; else fail "$1"; fi
}
offer="\$b.TransferList[$row]"
seller_club="(\$b.Slots[] | select(.Slot == $offer.Slot) | .ClubId)"
bought="(\$b.Squads[] | select(.ClubId == $seller_club) | .Places[] | select(.Place == $offer.Place) | .PlayerId)"
user_club="(\$a.Slots[] | select(.Slot == \$a.UserTeam) | .ClubId)"
check "the bought player is in the user's squad" \
  "[\$a.Squads[] | select(.ClubId == $user_club) | .Places[].PlayerId] | index($bought) != null"
check "the offer is gone from the list" "\$a.TransferList[$row].Slot == 0"
check "the price is in the footballers' expense" "\$a.Finance[3][1] == \$b.Finance[3][1] + $price"
check "500 more seats" "\$a.StadiumSeats == \$b.StadiumSeats + 500"
check "the seats are in the stadium expense" "\$a.Finance[4][1] == \$b.Finance[4][1] + 25000"
check "the medical staff at its next level" \
  "(\$b.Finance[1][1] as \$l | if \$l == 0 then 700 elif \$l == 700 then 1300 else 0 end) == \$a.Finance[1][1]"
check "the cash reduced by exactly the price and the seats" "\$a.Cash == \$b.Cash - $price - 25000"

kill "$pid" 2>/dev/null
rm -rf "$work"
echo "money e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
