#!/usr/bin/env bash
# Counts the instructions of the game's costly operations, which unlike their times repeat on any machine of the same
# kind: a logic step and a day change of a late game (the bot plays until day 850, then on under callgrind until day
# 860); in the driver, the continue from the title, the first opening of a company page and of the auction room, and a
# game second on the company page, a paid package delivered and a journey of the time machine; a sandbox jump of 100
# years; and a large save to text and from text.
# Each figure is checked before it is printed: the function that it counts is named by exactly one symbol, it was
# entered as often as the operation enters it, and counting was on only within it. Otherwise the script stops.
# usage: bench/count.sh    Settings: BUILD (a release build folder). Needs the package valgrind.
set -euo pipefail
shopt -s inherit_errexit
bin=${BUILD:-$(dirname "$0")/../build}/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  printf 'count.sh: %s\n' "$1" >&2
  exit 1
}

# The one function of a program that a pattern of callgrind's wildcards names, spelt as callgrind spells it. Callgrind
# switches counting over at every entry to and return from a function that --toggle-collect names, so a pattern that
# also named a function that this one calls, such as an overload or a cold clone, would leave that one's cost out.
function_of() {
  local regex names
  regex=$(sed 's/[][(){}.^$+|\\]/\\&/g; s/\*/.*/g; s/?/./g' <<<"$2")
  names=$(nm --demangle --defined-only "$bin/$1" | cut -d ' ' -f 3- | grep -xE "$regex" | sort -u) || true
  [[ -n $names && $names != *$'\n'* ]] || fail "\"$2\" names $(grep -c . <<<"$names") functions of $1, not one"
  printf '%s\n' "$names"
}

# Runs a program under callgrind, counting only within the functions given as --toggle-collect options, and keeps what
# it writes.
count() {
  valgrind --tool=callgrind --callgrind-out-file="$scratch/$1" "${@:2}" >"$scratch/$1.out" 2>"$scratch/$1.log" ||
    fail "$1 failed: $(tail -3 "$scratch/$1.log")"
}

# How often a function was called, and its instructions with those of all that it calls, from its callers' calls.
calls_and_cost() {
  callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$scratch/$1" | awk -v name="$2" '
    /^$/ { calls = 0; next }
    / < / { n = $0; sub(/.*\(/, "", n); sub(/x\).*/, "", n); gsub(",", "", n); calls += n; next }
    / \*  / { function_name = $0; sub(/^[^*]*\*  [^:]*:/, "", function_name); sub(/ \[[^]]*\]$/, "", function_name) }
    / \*  / && function_name == name { cost = $1; gsub(",", "", cost); print calls, cost; found = 1; exit }
    END { if (!found) print 0, 0 }'
}

# Fails unless a function was entered exactly so often.
entered() {
  local calls cost
  read -r calls cost < <(calls_and_cost "$1" "$2")
  ((calls == $3)) || fail "$1 entered $2 $calls times, not $3"
}

# Instructions per call of a function, which must have been entered, and exactly as often as given.
per_call() {
  local calls cost
  read -r calls cost < <(calls_and_cost "$1" "$2")
  ((calls > 0)) || fail "$1 never entered $2"
  [[ -z ${3:-} ]] || entered "$1" "$2" "$3"
  echo $((cost / calls))
}

# All that a profile counted. It must be what the functions that it counted cost, or counting was on outside them.
total() {
  local summary included=0 name calls cost
  summary=$(awk '/^summary:/ { print $2 }' "$scratch/$1")
  for name in "${@:2}"; do
    read -r calls cost < <(calls_and_cost "$1" "$name")
    included=$((included + cost))
  done
  ((summary == included)) || fail "$1 counted $summary instructions, but its functions $included"
  echo "$summary"
}

# Prints the figure that a command gives, unless the command fails.
report() {
  local figure
  figure=$("${@:2}")
  printf '%s: %s instructions\n' "$1" "$figure"
}

step=$(function_of jiaye-count 'jiaye::DayCycle::OnLogicAction()')
day=$(function_of jiaye-count 'jiaye::DayCycle::GOToNextDay()')
click=$(function_of jiaye-drive 'jiaye::Driver::Click(*)')
pause=$(function_of jiaye-drive 'jiaye::Driver::Wait(*)')
delivery=$(function_of jiaye-drive 'jiaye::Shop::DeliverOrder(*) const')
save=$(function_of jiaye-drive 'jiaye::PlayerInfo::SaveData()')
time_machine=$(function_of jiaye-drive 'jiaye::PlayerInfo::UseTimeMachine(*)')
jump=$(function_of jiaye-bench 'jiaye::StockListDemoClass::DemoStockTest*)')
to_text=$(function_of jiaye-bench '*jiaye::BsonHelper::ToJson<jiaye::StateData::PlayerData>(*)')
from_text=$(function_of jiaye-bench '*jiaye::BsonHelper::FromJson<jiaye::StateData::PlayerData>(*)')

"$bin/jiaye-bot" --difficulty easy --strategy steady --seed 1 --until-day 850 --data-dir "$scratch/save" >/dev/null
cp -r "$scratch/save" "$scratch/driven"

count days --toggle-collect="$step" --toggle-collect="$day" "$bin/jiaye-count" "$scratch/save" 10
total days "$step" "$day" >/dev/null
report "logic step" per_call days "$step"
report "day change with its four files" per_call days "$day" 10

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
runs=()
# Plays commands in the driver, on a copy of a save and in the background, counting within the functions given one a
# line.
play() {
  local functions
  mapfile -t functions <<<"$2"
  cp -r "${from:-$scratch/driven}" "$scratch/$1.save"
  printf '%s\n' "${@:3}" >"$scratch/$1.commands"
  count "$1" "${functions[@]/#/--toggle-collect=}" "$bin/jiaye-drive" --data-dir "$scratch/$1.save" \
    <"$scratch/$1.commands" &
  runs+=($!)
}
drive() { play "$1" "$click"$'\n'"$pause" "${@:2}"; }
for length in 1 2 3 5 6; do drive "drive$length" "${commands[@]:0:length}"; done
# A package holds goods that the settings do not count, and its delivery saves the game.
play package "$delivery" 'wait 3500' 'click StartScene/btnContinue' 'wait 500' \
  'host PayResult {"cp_product_id":"jiaye_111","order_id":"counted"}'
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
# The time machine starts at a day, the least that a card pays for.
journey=("${storeroom[@]}" "click $row/Button" 'wait 350' 'click ChangeValuePanel/Add1' 'click ChangeValuePanel/Add1'
  'text ChangeValuePanel/Num' 'click ChangeValuePanel/OK')
from=$scratch/journey drive journey12 "${journey[@]:0:12}"
from=$scratch/journey drive journey13 "${journey[@]}"
for run in "${runs[@]}"; do wait "$run"; done

# Fails unless the driver answered every command of a run, and each with success.
succeeded() {
  local failure
  failure=$(paste -d ' ' "$scratch/$1.out" "$scratch/$1.commands" | grep -vm1 '^{"ok":true') &&
    fail "$1 failed: $failure"
  (($(wc -l <"$scratch/$1.out") == $(wc -l <"$scratch/$1.commands"))) || fail "$1 stopped early"
}

# All that a drive counted, once every click and wait of it has been counted.
driven() {
  succeeded "$1"
  entered "$1" "$click" "$(grep -c '^click ' "$scratch/$1.commands")"
  entered "$1" "$pause" "$(grep -c '^wait ' "$scratch/$1.commands")"
  total "$1" "$click" "$pause"
}

# What the commands that a drive has beyond a shorter one cost, in all or for each of so many.
difference() {
  local longer shorter
  longer=$(driven "$1")
  shorter=$(driven "$2")
  ((longer > shorter)) || fail "$1 counted no more than $2"
  echo $(((longer - shorter) / ${3:-1}))
}

# The delivery of the package, which must have saved the game once.
delivered() {
  succeeded package
  entered package "$save" 1
  total package "$delivery" >/dev/null
  per_call package "$delivery" 1
}

# The click that confirms the journey, once both drives have shown three days chosen and the longer one has gone back.
journey() {
  local run
  for run in journey12 journey13; do
    [[ $(paste -d ' ' "$scratch/$run.commands" "$scratch/$run.out" | grep '^text ChangeValuePanel/Num ') == \
      *' {"ok":true,"text":"3"}' ]] || fail "$run did not choose three days"
  done
  entered journey13 "$time_machine" 1
  difference journey13 journey12
}

report "continue to the company list" difference drive2 drive1
report "first opening of a company page" difference drive5 drive3
report "first opening of the auction room from the storeroom" difference storeroom7 storeroom5
report "a game second on a company page, in the driver" difference drive6 drive5 12
report "a paid package delivered and saved" delivered
report "a journey of three days with the time machine" journey

count sandbox --toggle-collect="$jump" "$bin/jiaye-bench" --benchmark_filter='^SandboxJump/100/'
total sandbox "$jump" >/dev/null
report "a sandbox jump of 100 years" per_call sandbox "$jump" 3

count texts --toggle-collect="$to_text" --toggle-collect="$from_text" \
  "$bin/jiaye-bench" --benchmark_filter='^(Write|Read)SaveText$' --benchmark_min_time=0.01
total texts "$to_text" "$from_text" >/dev/null
report "a 100 kB save to text" per_call texts "$to_text"
report "and from text" per_call texts "$from_text"
