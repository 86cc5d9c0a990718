#!/usr/bin/env bash
# Counts the instructions of the game's costly operations, which unlike their times repeat on any machine of the same
# kind: a logic step and a day change of a late game (the bot plays until day 850, then on under callgrind until day
# 860); in the driver, the continue from the title, the first opening of a company page and of the auction room, and a
# game second on the company page, a paid package delivered and a journey of the time machine; a sandbox jump of 100
# years; and a large save to text and from text.
# usage: bench/count.sh    Settings: BUILD (a release build folder). Needs the package valgrind.
set -euo pipefail
bin=${BUILD:-$(dirname "$0")/../build}/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs a program under callgrind, counting only within the functions given as --toggle-collect options.
count() { valgrind --tool=callgrind --callgrind-out-file="$scratch/$1" "${@:2}" >/dev/null 2>&1; }

# Instructions per call of a function, its own and those of all that it calls, from the calls counted at its callers.
per_call() {
  callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$scratch/$1" | awk -v name="$2" '
    /^$/ { calls = 0; next }
    / < / { n = $0; sub(/.*\(/, "", n); sub(/x\).*/, "", n); gsub(",", "", n); calls += n; next }
    / \*  / && index($0, name) { cost = $1; gsub(",", "", cost); printf "%.0f", cost / calls; exit }'
}

# All that a profile counted.
total() { awk '/^summary:/ { print $2 }' "$scratch/$1"; }

report() { printf '%s: %s instructions\n' "$1" "$2"; }

"$bin/jiaye-bot" --difficulty easy --strategy steady --seed 1 --until-day 850 --data-dir "$scratch/save" >/dev/null
cp -r "$scratch/save" "$scratch/driven"

count days --toggle-collect='jiaye::DayCycle::OnLogicAction()' --toggle-collect='jiaye::DayCycle::GOToNextDay()' \
  "$bin/jiaye-count" "$scratch/save" 10
report "logic step" "$(per_call days 'jiaye::DayCycle::OnLogicAction()')"
report "day change with its four files" "$(per_call days 'jiaye::DayCycle::GOToNextDay()')"

# The advert reminder would cover the pages, so it is switched off when it first comes up.
{
  printf 'wait 3500\nclick StartScene/btnContinue\n'
  printf 'wait 12000\nchoose 不再提示\n%.0s' {1..8}
} | "$bin/jiaye-drive" --data-dir "$scratch/driven" >/dev/null
# The driver plays ever longer scripts in parallel, each on a copy of the save, and the figures are the differences. As
# in jiaye-bench, the continue is its click, and the opening of a page its click and the 350 ms that follow.
commands=('wait 3500' 'click StartScene/btnContinue' 'wait 500'
  'click CommpanyList/Scroll View/Viewport/Content/ComItem/Button' 'wait 350' 'wait 12000')
# The dearest popup to open is the auction room, from the storeroom.
storeroom=('wait 3500' 'click StartScene/btnContinue' 'wait 500' 'click HomeFrame/Buttons/btnStoreroom' 'wait 350'
  'click BtnStoreroom' 'wait 350')
drive() {
  cp -r "${from:-$scratch/driven}" "$scratch/$1.save"
  printf '%s\n' "${@:2}" |
    count "$1" --toggle-collect='jiaye::Driver::Click*' --toggle-collect='jiaye::Driver::Wait*' \
      "$bin/jiaye-drive" --data-dir "$scratch/$1.save" &
}
for length in 1 2 3 5 6; do drive "drive$length" "${commands[@]:0:length}"; done
# A package holds goods that the settings do not count, and its delivery saves the game.
cp -r "$scratch/driven" "$scratch/package.save"
printf '%s\n' 'wait 3500' 'click StartScene/btnContinue' 'wait 500' \
  'host PayResult {"cp_product_id":"jiaye_111","order_id":"counted"}' |
  count package --toggle-collect='jiaye::PlayerInfo::TakeOrder*' "$bin/jiaye-drive" --data-dir "$scratch/package.save" &
drive storeroom5 "${storeroom[@]:0:5}"
drive storeroom7 "${storeroom[@]}"
# A journey of three days, on a time card delivered four days before, so that there are days to go back to. The
# journey is the click that confirms it, with the reload and the save that follow. The father's illness worsens on one
# of those days, and its notice is dismissed; the card's row is looked up, since the storeroom lists only what is held.
cp -r "$scratch/driven" "$scratch/journey"
row=$(printf '%s\n' 'wait 3500' 'click StartScene/btnContinue' 'wait 500' \
  'host PayResult {"cp_product_id":"jiaye_108","order_id":"counted"}' 'wait 48000' 'choose 了解' 'wait 350' \
  'click HomeFrame/Buttons/btnStoreroom' 'wait 350' 'click BtnStoreroom' 'wait 350' 'tree AuctionPanel' |
  "$bin/jiaye-drive" --data-dir "$scratch/journey" | tail -1 |
  sed -n 's|.*"path":"\([^"]*\)/panel/name","rect":\[[^]]*\],"text":"时光卡".*|\1|p')
: "${row:?the storeroom holds no time card}"
journey=("${storeroom[@]}" "click $row/Button" 'wait 350' 'click ChangeValuePanel/Add1' 'click ChangeValuePanel/Add1'
  'click ChangeValuePanel/Add1' 'click ChangeValuePanel/OK')
from=$scratch/journey drive journey12 "${journey[@]:0:12}"
from=$scratch/journey drive journey13 "${journey[@]}"
wait
report "continue to the company list" "$(($(total drive2) - $(total drive1)))"
report "first opening of a company page" "$(($(total drive5) - $(total drive3)))"
report "first opening of the auction room from the storeroom" "$(($(total storeroom7) - $(total storeroom5)))"
report "a game second on a company page, in the driver" "$((($(total drive6) - $(total drive5)) / 12))"
report "a paid package delivered and saved" "$(per_call package 'jiaye::PlayerInfo::TakeOrder')"
report "a journey of three days with the time machine" "$(($(total journey13) - $(total journey12)))"

count sandbox --toggle-collect='jiaye::StockListDemoClass::DemoStockTest*' \
  "$bin/jiaye-bench" --benchmark_filter='^SandboxJump/100/'
report "a sandbox jump of 100 years" "$(per_call sandbox 'jiaye::StockListDemoClass::DemoStockTest')"

count texts --toggle-collect='*jiaye::BsonHelper::ToJson<jiaye::StateData::PlayerData>*' \
  --toggle-collect='*jiaye::BsonHelper::FromJson<jiaye::StateData::PlayerData>*' \
  "$bin/jiaye-bench" --benchmark_filter='^(Write|Read)SaveText$' --benchmark_min_time=0.01
report "a 100 kB save to text" "$(per_call texts 'jiaye::BsonHelper::ToJson<jiaye::StateData::PlayerData>')"
report "and from text" "$(per_call texts 'jiaye::BsonHelper::FromJson<jiaye::StateData::PlayerData>')"
