#!/usr/bin/env bash
# Kills the game while it plays and saves, and continues it: no day that the player has seen may be lost.
# usage: kill_test.sh BUILD_FOLDER [KILLS] [DAY_OF_THE_SAVE]
set -euo pipefail
bin=$1/bin kills=${2:-6} first_day=${3:-40}
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$work"' EXIT
data=$work/game/Data
drafts=("$data"/{SaveFile.sav,BankFile.sav,SettingFile.sav}.tmp)
# Nobody looks after the father here, so the game goes back to the bot's save before he is in danger.
kills_per_game=4

script() {
  printf 'wait 3500\nclick StartScene/btnContinue\n'
  while printf 'text HomeFrame/Head/Broad/Time/Day\nwait 3000\n' 2>/dev/null; do :; done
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
  script | "$bin/jiaye-drive" --data-dir "$work/game" --seed "$round" >"$work/replies" &
  game=$!
  until (($(wc -l <"$work/replies") >= 3)); do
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

# Saving is a small part of a day, so the kill waits for one of the files to be begun, and then for up to 30 ms.
await_saving() {
  local draft=${drafts[RANDOM % 3]} deadline=$((SECONDS + 20))
  touch "$work/now"
  until [[ $draft -nt $work/now ]] || ((SECONDS > deadline)); do :; done
  ((RANDOM % 2)) || sleep "0.0$((RANDOM % 3))$((RANDOM % 10))"
}

"$bin/jiaye-bot" --difficulty easy --strategy steady --seed 1 --until-day "$first_day" --data-dir "$work/bot"
interrupted=0
for ((round = 0; round < kills;)); do
  rm -rf "$work/game" && cp -r "$work/bot" "$work/game"
  seen=
  for ((turn = 0; turn < kills_per_game && round < kills; ++turn, ++round)); do
    start
    await_saving
    stop
    [[ -z $(find "$data" -name '*.tmp' -newer "$work/now") ]] || ((++interrupted))
  done
  start
  stop
done
echo "$kills kills, $interrupted of them in the middle of writing a file: nothing was lost"
