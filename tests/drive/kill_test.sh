#!/usr/bin/env bash
# Kills the game while it plays and saves, and continues it: no day that the player has seen may be lost, and every
# paid order is delivered exactly once, also one whose delivery the kill cut short. Then kills it while a gift code is
# redeemed, which leaves the gift held or the code good, and during a journey of the time machine, which leaves the day
# before it with its card or the day returned to without.
# usage: kill_test.sh BUILD_FOLDER [KILLS] [DAY_OF_THE_SAVE]
set -euo pipefail
bin=$1/bin kills=${2:-6} first_day=${3:-40}
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$work"' EXIT
data=$work/game/Data
drafts=("$data"/{DeliveryFile.sav,SaveFile.sav,BankFile.sav,SettingFile.sav}.tmp)
# A gift is saved with the book of deliveries first, and then the host notes the code used. The kills of a gift take
# turns: at a moment soon after the code is sent, and when either of the two files is begun.
gift_moments=(soon "$data/DeliveryFile.sav.tmp" "$work/game/Host/Ledger.json.tmp")
# Nobody looks after the father here, so the game goes back to the bot's save before he is in danger.
kills_per_game=4
# A code of the desktop's list that gives one angel-fund card, and can be typed without an input method.
gift_code=JIAYE1970 gift=天使基金卡
journey_days=3 time_card=时光卡

drive=("$bin/jiaye-drive" --data-dir "$work/game")

# The platform reports the game's orders, a new one first and then those that it may not have heard confirmed, once
# the test is ready to kill. No game time passes until then.
report() {
  local order
  until [[ -e $work/report ]]; do sleep 0.01; done
  for order; do printf 'host PayResult {"cp_product_id":"jiaye_104","order_id":"%s"}\n' "$order"; done
}

go_on() { while printf 'text HomeFrame/Head/Broad/Time/Day\nwait 3000\n' 2>/dev/null; do :; done; }

continue_game() { printf 'wait 3500\nclick StartScene/btnContinue\ntext HomeFrame/Head/Broad/Time/Day\n'; }

script() {
  continue_game
  report "${orders[@]}"
  go_on
}

open_storeroom() {
  printf 'click HomeFrame/Buttons/btnStoreroom\nwait 400\n'
  printf 'click CollectionPanel/Buttons/Scroll View/Viewport/Content/BtnStoreroom\nwait 400\ntree AuctionPanel\n'
}

# Types the code into the popup of the collection hub; the test sends it.
type_code() {
  printf 'click HomeFrame/Buttons/btnStoreroom\nwait 400\nclick btnCode\nwait 400\n'
  printf 'click CodePanel/Code\ntype %s\n' "$gift_code"
}

gift_script() {
  continue_game
  type_code
  printf 'calls\n'
  until [[ -e $work/report ]]; do sleep 0.01; done
  printf 'click CodePanel/back\n'
  go_on
}

# The row of an item in the last storeroom listed in the replies.
row_of() {
  grep '"path":"AuctionPanel' "$work/replies" | tail -1 |
    grep -o '"path":"[^"]*/panel/name","rect":[^]]*],"text":"'"$1"'"' | sed 's/"path":"\(.*\)\/panel\/name".*/\1/' ||
    true
}

# A time card arrives with an order, and is spent on a journey, which the test starts.
journey_script() {
  continue_game
  printf 'tree HomeFrame/Head/Broad/Time\nhost PayResult {"cp_product_id":"jiaye_108","order_id":"t%s"}\n' "$round"
  open_storeroom
  until [[ $(row_of "$time_card") ]]; do sleep 0.01; done
  set_journey "$(row_of "$time_card")"
  printf 'calls\n'
  until [[ -e $work/report ]]; do sleep 0.01; done
  # The game stands still after the journey, so that a late kill finds the day that it returned to.
  printf 'click ChangeValuePanel/OK\nwait 1000\n'
  while printf 'text HomeFrame/Head/Broad/Time/Day\n' 2>/dev/null; do sleep 0.05; done
}

# Opens the time machine with the card of this row of the storeroom, and sets the journey's days. A card's journey
# is of one day at least.
set_journey() {
  printf 'click %s/Button\nwait 400\n' "$1"
  for ((day = 1; day < journey_days; ++day)); do printf 'click ChangeValuePanel/Add1\n'; done
  printf 'text ChangeValuePanel/Num\n'
}

# The date so many days before a date of the board.
days_before() {
  echo $(($(date -u -d "$((1900 + $1 / 10000))-$(($1 / 100 % 100))-$(($1 % 100)) $2 days ago" +%Y%m%d) - 19000000))
}

# How many of an item the storeroom of the continued game holds, after these commands.
held() {
  local item=$1
  shift
  {
    continue_game
    "$@"
    printf 'wait 1000\n'
    open_storeroom
  } | "${drive[@]}" | tail -1 | grep -o '"text":"[^"]*"' |
    sed -n '/"'"$item"'"/{n;s/.*拥有数量:\([0-9]*\).*/\1/p;q}' || true
}

# Every order of this game is in the storeroom once: each is one bear-market card.
check_orders() {
  local cards
  cards=$(held 熊市卡 report "${orders[@]}")
  ((${cards:-0} == ${#orders[@]})) || fail "${#orders[@]} orders delivered ${cards:-0} cards"
}

# The code, redeemed again, brings the gift if it is still good, or only the confirmation if the game has it already.
check_gift() {
  local gifts
  gifts=$(held "$gift" redeem_again)
  ((${gifts:-0} == 1)) || fail "the gift is held ${gifts:-0} times"
}

redeem_again() {
  type_code
  printf 'click CodePanel/back\nwait 1000\nchoose 知道了\n'
}

# The date on the board in the replies to a tree of it, as one number.
date_shown() {
  grep '"path":"HomeFrame/Head/Broad/Time"' "$1" | tail -1 | grep -o '"text":"[^"]*"' | tr -dc '0-9\n' | awk 'NF' |
    paste -sd' ' | { read -r year month day && echo $((year * 10000 + month * 100 + day)); }
}

# Either the day before the journey, with the card and the days that it goes back, or an earlier day without the card.
check_journey() {
  local before after row days
  grep -q '^{"ok":true,"text":"'"$journey_days"'"}$' "$work/replies" || fail "no journey of $journey_days days was set"
  before=$(date_shown "$work/replies")
  { continue_game && printf 'tree HomeFrame/Head/Broad/Time\n' && open_storeroom; } | "${drive[@]}" >"$work/replies"
  after=$(date_shown "$work/replies")
  row=$(row_of "$time_card")
  if ((after < before)); then
    ((after == $(days_before "$before" "$journey_days"))) ||
      fail "a journey of $journey_days days from $before went to $after"
    [[ -z $row ]] || fail "the journey to $after kept its card"
  else
    ((after == before)) || fail "the journey from $before went on to $after"
    [[ $row ]] || fail "the card is gone, and the day is still $after"
    days=$({ continue_game && open_storeroom && set_journey "$row"; } | "${drive[@]}" | tail -1 |
      sed -n 's/.*"text":"\([0-9]*\)"}$/\1/p')
    ((${days:-0} == journey_days)) || fail "the time machine goes back ${days:-0} days, not $journey_days"
  fi
}

days_shown() { sed -n 's/^{"ok":true,"text":"\([0-9]*\)"}$/\1/p' "$work/replies"; }

fail() {
  echo "after $round kills: $1"
  ls -l "$data"
  exit 1
}

# Continues the game, and checks that it is on the day last seen, or on the next if that was saved but not yet shown.
start() {
  local play=${1:-script}
  : >"$work/replies"
  rm -f "$work/report"
  $play | "${drive[@]}" --seed "$round" >"$work/replies" &
  game=$!
  until days_shown | grep -q .; do
    kill -0 "$game" || fail "the game does not start"
    sleep 0.05
  done
  local day
  day=$(days_shown | sed -n 1p)
  [[ $day ]] || fail "the game does not continue: $(head -3 "$work/replies")"
  [[ -z $seen ]] || ((day == seen || day == seen + 1 || (day == 1 && seen >= 28))) || fail "day $seen became day $day"
}

stop() {
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  ! grep -m1 '^{"ok":false' "$work/replies" || fail "the game reported a fault"
  seen=$(days_shown | tail -1)
}

# Saving is a small part of a day, so the kill waits for one of the files to be begun, and then for up to 30 ms. The
# first save is that of the orders' delivery. A file that is named is the moment to kill, at once, and "soon" is a
# moment of the next 15 ms.
await_saving() {
  local draft=${1:-${drafts[RANDOM % ${#drafts[@]}]}} deadline=$((SECONDS + 20)) spin
  touch "$work/now" "$work/report"
  if [[ $draft == soon ]]; then
    for ((spin = RANDOM % 9000; spin > 0; --spin)); do :; done
  else
    until [[ $draft -nt $work/now ]] || ((SECONDS > deadline)); do :; done
  fi
  [[ ${1:-} ]] || ((RANDOM % 2)) || sleep "0.0$((RANDOM % 3))$((RANDOM % 10))"
  [[ -z $(find "$data" -name '*.tmp' -newer "$work/now") ]] || ((++interrupted))
}

# The gift or the journey, once more from the bot's save. Its script sets all up, says so with a "calls", and waits.
kill_during() {
  rm -rf "$work/game" && cp -r "$work/bot" "$work/game"
  seen=
  start "$1"
  until grep -q '"calls":' "$work/replies"; do
    kill -0 "$game" || fail "the game ends before the kill"
    sleep 0.01
  done
  await_saving "${2:-}"
  stop
}

"$bin/jiaye-bot" --difficulty easy --strategy steady --seed 1 --until-day "$first_day" --data-dir "$work/bot"
interrupted=0
for ((round = 0; round < kills;)); do
  rm -rf "$work/game" && cp -r "$work/bot" "$work/game"
  seen= orders=()
  for ((turn = 0; turn < kills_per_game && round < kills; ++turn, ++round)); do
    orders=("k$round" "${orders[@]}")
    start
    await_saving
    stop
  done
  start
  touch "$work/report"
  stop
  check_orders
done

for ((gifts = 0; gifts < kills; ++gifts, ++round)); do
  kill_during gift_script "${gift_moments[gifts % ${#gift_moments[@]}]}"
  check_gift
done
for ((journeys = 0; journeys < kills; ++journeys, ++round)); do
  kill_during journey_script
  check_journey
done
echo "$round kills, $interrupted of them in the middle of writing a file: nothing was lost or given twice"
