#!/usr/bin/env bash
# Counts the instructions of a logic step and of a day change on a late save, which unlike times repeat on any machine
# of the same kind. The bot plays until day 850, then plays on under callgrind until day 860.
# usage: bench/count.sh    Settings: BUILD (a release build folder). Needs the package valgrind.
set -euo pipefail
bin=${BUILD:-$(dirname "$0")/../build}/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$bin/jiaye-bot" --difficulty easy --strategy steady --seed 1 --until-day 850 --data-dir "$scratch/save" >/dev/null

steps=(jiaye::DayCycle::OnLogicAction\(\) jiaye::DayCycle::GOToNextDay\(\))
played=$(valgrind --tool=callgrind --callgrind-out-file="$scratch/counts" "${steps[@]/#/--toggle-collect=}" \
  "$bin/jiaye-count" "$scratch/save" 10 2>/dev/null)

# The instructions spent in a function and in all that it calls.
instructions() {
  callgrind_annotate --inclusive=yes --threshold=100 "$scratch/counts" |
    awk -v name="$1" 'index($0, name) { gsub(",", "", $1); print $1; exit }'
}

number() { grep -oP "\"$1\":\K[0-9]+" <<<"$played"; }
awk -v ir="$(instructions "${steps[0]}")" -v n="$(number logic_steps)" \
  'BEGIN { printf "logic step: %.0f instructions, over %d steps\n", ir / n, n }'
awk -v ir="$(instructions "${steps[1]}")" -v n="$(number day_changes)" \
  'BEGIN { printf "day change: %.0f instructions, over %d days\n", ir / n, n }'
