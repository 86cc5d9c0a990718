#!/usr/bin/env bash
# Kills the game while it plays and saves, and continues it: no day that the player has seen may be lost, and every
# paid order is delivered exactly once, also one whose delivery the kill cut short.
# usage: kill_test.sh BUILD_FOLDER [KILLS] [DAY_OF_THE_SAVE]
set -euo pipefail
bin=$1/bin kills=${2:-6} first_day=${3:-40}
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$work"' EXIT
data=$work/game/Data
drafts=("$data"/{DeliveryFile.sav,SaveFile.sav,BankFile.sav,SettingFile.sav}.tmp)
# Nobody looks after the father here, so the game goes back to the bot's save before he is in danger.
kills_per_game=4

# The platform reports the game's orders, a new one first and then those that it may not have heard confirmed, once
# the test is ready to kill. No game time passes until then.
report() {
  local order
  until [[ -e $work/report ]]; do sleep 0.01; done
  for order; do printf 'host PayResult {"cp_product_id":"jiaye_104","order_id":"%s"}\n' "$order"; done
}

script() {
  printf 'wait 3500\nclick StartScene/btnContinue\ntext HomeFrame/Head/Broad/Time/Day\n'
  report "${orders[@]}"
  while printf 'text HomeFrame/Head/Broad/Time/Day\nwait 3000\n' 2>/dev/null; do :; done
}

# Every order of this game is in the storeroom once: each is one bear-market card.
check_orders() {
  local held
  held=$({
    printf 'wait 3500\nclick StartScene/btnContinue\n'
    report "${orders[@]}"
    printf 'wait 1000\nclick HomeFrame/Buttons/btnStoreroom\n'
    printf 'click CollectionPanel/Buttons/Scroll View/Viewport/Content/BtnStoreroom\ntree AuctionPanel\n'
  } | "$bin/jiaye-drive" --data-dir "$work/game" | tail -1 | grep -o '"text":"[^"]*"' |
    sed -n '/"熊市卡"/{n;s/.*拥有数量:\([0-9]*\).*/\1/p;q}')
  ((${held:-0} == ${#orders[@]})) || fail "${#orders[@]} orders delivered ${held:-0} cards"
}

days_shown() { sed -n 's/^{"ok":true,"text":"\([0-9]*\)"}$/\1/p' "$work/replies"; }

fail() {
  echo "after $round kills: $1"
  ls -l "$data"
  exit 1
}

# Continues the game, and checks that it is on the day last seen, or on the next if that was saved but not yet shown.
start() {
  : >"$work/replies"
  rm -f "$work/report"
  script | "$bin/jiaye-drive" --data-dir "$work/game" --seed "$round" >"$work/replies" &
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
# first save is that of the orders' delivery.
await_saving() {
  local draft=${drafts[RANDOM % ${#drafts[@]}]} deadline=$((SECONDS + 20))
  touch "$work/now" "$work/report"
  until [[ $draft -nt $work/now ]] || ((SECONDS > deadline)); do :; done
  ((RANDOM % 2)) || sleep "0.0$((RANDOM % 3))$((RANDOM % 10))"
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
    [[ -z $(find "$data" -name '*.tmp' -newer "$work/now") ]] || ((++interrupted))
  done
  start
  touch "$work/report"
  stop
  check_orders
done
echo "$kills kills, $interrupted of them in the middle of writing a file: nothing was lost or delivered twice"
