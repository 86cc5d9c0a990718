#!/usr/bin/env bash
# Installs the game, and starts it from there in ways that must fail cleanly. The argument is the build folder.
set -euo pipefail
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work" >/dev/null
cd /
game=$work/bin/jiaye
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# refuses WORDS COMMAND...: the command fails with one line that holds the words.
refuses() {
  local said
  if said=$(timeout 60 "${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
    echo "expected one line about '$1', but got: $said"
    exit 1
  fi
}

[[ $("$game" --help) == *--data-dir* && $("$game" --version) == "jiaye "[0-9]* ]]
refuses "--help" "$game" --nonsense
refuses "no display" "$game" --data-dir "$work/untouched"

export QT_QPA_PLATFORM=offscreen
mkfifo "$work/log"
"$game" --verbose --data-dir "$work/taken" 2>"$work/log" &
exec 3<"$work/log"
grep -q FixAndroidOCrash <&3 # The first copy is in its start-up scene.
refuses "another copy" "$game" --data-dir "$work/taken"

# The sandbox saves nothing, so it starts beside the game.
mkfifo "$work/sandbox-log"
"$game-sandbox" --verbose --data-dir "$work/taken" 2>"$work/sandbox-log" &
exec 4<"$work/sandbox-log"
grep -q "加载ab成功.*DefaultValueDemo" <&4

truncate -s 100 "$work/share/jiaye/data-hard.ab"
refuses "data-hard.ab" "$game" --data-dir "$work/untouched"
rm -r "$work/share"
refuses "is missing" "$game" --data-dir "$work/untouched"
[[ ! -e $work/untouched ]]
