#!/usr/bin/env bash
# Plays many games with the bot and prints the table of docs/balance.md.
# usage: scripts/balance.sh [DIFFICULTY:PLAYER...]    Settings: BUILD (a release build folder), SEEDS, JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."

rows=("$@")
if ((${#rows[@]} == 0)); then
  rows=({easy,normal,hard}:{idle,steady} easy:casual easy:no-{research,managers,branches,deals} easy:{little,no}-charm)
fi

echo "| difficulty | player | won | day of the win | hours | day of the death | companies | second on day |" \
  "eighth on day | income on day 400 (thousands) | longest lull | longest rest |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for row in "${rows[@]}"; do
  seq "${SEEDS:-20}" | xargs -n 1 -P "${JOBS:-3}" "${BUILD:-build}/bin/jiaye-study" "${row%:*}" "${row#*:}" | awk '
    # Keeps each list in order.
    function add(list, value,    at) {
      for (at = ++count[list]; at > 1 && sorted[list, at - 1] > value; --at) sorted[list, at] = sorted[list, at - 1]
      sorted[list, at] = value + 0
    }
    function median(list) { return count[list] ? sorted[list, int((count[list] + 1) / 2)] : "-" }
    function spread(list) {
      return count[list] ? median(list) " (" sorted[list, 1] "-" sorted[list, count[list]] ")" : "-"
    }
    {
      name = $1 " | " $2
      add($4, $5); add("companies", $6)
      if ($7 > 0) add("income", int($7 / 1000))
      if ($2 != "idle") { add("lull", $8); add("rest", $9) }
      if ($6 >= 2) add("second", $10)
      if ($6 == 8) add("eighth", $NF)
    }
    END {
      hours = count["won"] ? sprintf("%.1f", median("won") * 12 / 3600) : "-"
      printf "| %s | %d/%d | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", name, count["won"], NR, spread("won"), hours,
        spread("lost"), median("companies"), spread("second"), median("eighth"), median("income"), median("lull"),
        median("rest")
    }'
done
