#!/usr/bin/env bash
# Measures the real game in a 540x960 window under Xvfb: its launch, and its processor share and memory on some pages.
# A share is also given as a ratio to that of a plain Qt Quick page that runs beside the game and is measured over the
# same seconds: another machine repeats the ratio where it would not repeat the share.
# usage: bench/window.sh [DATA_FOLDER]    Settings: BUILD (a release build folder), SPAN (seconds on each page).
# Without a folder the bot plays a late save first. Needs the packages xvfb and xdotool.
set -euo pipefail
bin=${BUILD:-$(dirname "$0")/../build}/bin
span=${SPAN:-24}
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null; wait; rm -rf "$scratch"' EXIT

if (($# > 0)); then
  cp -r "$1" "$scratch/save"
else
  "$bin/jiaye-bot" --difficulty easy --strategy steady --seed 1 --until-day 850 --data-dir "$scratch/save"
fi

# The advert reminder would cover the pages, so it is switched off when it first comes up.
{
  printf 'wait 3500\nclick StartScene/btnContinue\n'
  printf 'wait 12000\nchoose 不再提示\n%.0s' {1..8}
} | "$bin/jiaye-drive" --data-dir "$scratch/save" >/dev/null

# The window takes nine tenths of the display's height.
exec {server}< <(exec Xvfb -displayfd 1 -screen 0 1200x1067x24 -noreset 2>/dev/null)
started+=($!)
read -r -u "$server" display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

# Milliseconds from the start of a program until Qt reports its first frame.
time_launch() {
  local start=${EPOCHREALTIME/./} log
  exec {log}< <(QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true exec "$@" 2>&1)
  grep -q 'Frame rendered' <&"$log"
  echo $(((${EPOCHREALTIME/./} - start) / 1000))
  kill $! 2>/dev/null && wait $! || true
}

# The median of nine launches.
median_launch() { for _ in {1..9}; do time_launch "$@"; done | sort -n | sed -n 5p; }

# The driver knows where things are. It follows the same clicks on a copy of the save.
cp -r "$scratch/save" "$scratch/copy"
script=$'wait 3500\n'
click() {
  local x y width height
  read -r x y width height < <("$bin/jiaye-drive" --data-dir "$scratch/copy" <<<"${script}tree $1" |
    tail -1 | grep -oP '"rect":\[\K[^]]*' | head -1 | tr , ' ')
  xdotool mousemove --window "$window" $((x + width / 2)) $((y + height / 2)) click 1
  script+="click $1"$'\nwait 500\n'
  sleep 2
}

# The processor time that a process has used, in clock ticks: that of all its threads, also of those that have ended.
# The threads' own counts would lose the time of a thread that ends within the span.
busy_ticks() {
  local stat fields
  stat=$(<"/proc/$1/stat")
  read -ra fields <<<"${stat##*) }"
  echo $((fields[11] + fields[12]))
}
ticks_per_second=$(getconf CLK_TCK)

# The shares of a core that the game and the plain page take over the span. A process's time only grows, so a span in
# which it would have fallen, or in which the plain page did nothing, is a fault of the measuring and shows no share.
measure() {
  local game_before plain_before
  game_before=$(busy_ticks "$game")
  plain_before=$(busy_ticks "$plain")
  sleep "$span"
  awk -v page="$1" -v game=$(($(busy_ticks "$game") - game_before)) \
    -v plain=$(($(busy_ticks "$plain") - plain_before)) -v span="$span" -v hz="$ticks_per_second" '
    game < 0 || plain <= 0 {
      printf "%s: the game used %d ticks and the plain page %d\n", page, game, plain > "/dev/stderr"
      exit 1
    }
    /VmRSS/ { printf "%s: %.1f%% of a core, %.2f times the plain page (%.1f%%), %.0f MiB resident\n", page,
      100 * game / hz / span, game / plain, 100 * plain / hz / span, $2 / 1024 }' "/proc/$game/status"
}

launch=$(median_launch "$bin/jiaye" --data-dir "$scratch/save" --verbose)
plain_launch=$(median_launch "$bin/jiaye-plain-page")
awk -v game="$launch" -v plain="$plain_launch" \
  'BEGIN { printf "first frame: %d ms, %.2f times that of the plain page (%d ms)\n", game, game / plain, plain }'

# As many labels and bars change on it in each frame as on a busy company page. It opens first and out of the way, so
# that the game's window has the focus and gets the clicks.
"$bin/jiaye-plain-page" 2>/dev/null &
plain=$!
started+=("$plain")
sleep 2
xdotool windowmove "$(xdotool search --onlyvisible --pid "$plain")" 600 0

"$bin/jiaye" --data-dir "$scratch/save" &
game=$!
started=("$game" "${started[@]}")
sleep 5
window=$(xdotool search --onlyvisible --pid "$game")
measure "title"
click StartScene/btnContinue
measure "company list"
first_company="CommpanyList/Scroll View/Viewport/Content/ComItem/Button"
click "$first_company"
measure "company page"
xdotool mousemove --window "$window" 270 700 click --repeat 4 5
sleep 1
measure "company page, at its lines"
click IndustryInfo/Bottom/Back
for tab in Hospital Invest Storeroom Bar; do click "HomeFrame/Buttons/btn$tab"; done
click HomeFrame/Buttons/btnCompany
click "$first_company"
# The clock stops when the window loses the focus.
xdotool windowfocus --sync "$window" windowfocus "$(xdotool search --maxdepth 0 --name '')"
sleep 5
measure "clock stopped"
awk '/VmHWM/ { printf "peak: %.0f MiB resident\n", $2 / 1024 }' "/proc/$game/status"
