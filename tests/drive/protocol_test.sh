#!/usr/bin/env bash
# Talks to the driver as a script would. The argument is the build folder.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1/bin/jiaye-drive" --data-dir "$work" --seed 7 --size 360x640 >"$work/replies" <<SCRIPT
wait 3500
calls
click StartScene/Difficulty/btneasy
wait soon
choose 继续游戏
wait 300
text HintPanel/BG/contect
tree HintPanel/BG/Buttons/Button[0]
shot $work/title.png
tap 10 10 2
tap 10 10 0
tap 10 10 2 2
dance
SCRIPT

sed -E 's/"rect":\[[0-9,]+\]/RECT/g' "$work/replies" | diff - <(
  cat <<'REPLIES'
{"ok":true}
{"ok":true,"calls":[{"method":"InitAge","args":[]}]}
{"ok":false,"error":"StartScene/Difficulty/btneasy is absent or hidden"}
{"ok":false,"error":"cannot read \"soon\""}
{"ok":true}
{"ok":true}
{"ok":true,"text":"没有读取到存档"}
{"ok":true,"nodes":[{"path":"HintPanel/BG/Buttons/Button[0]",RECT,"text":"确定","clickable":true},{"path":"HintPanel/BG/Buttons/Button[0]/Text",RECT,"text":"确定"}]}
{"ok":true}
{"ok":true}
{"ok":false,"error":"cannot tap 0 times"}
{"ok":false,"error":"cannot read \"10 10 2 2\""}
{"ok":false,"error":"unknown command \"dance\""}
REPLIES
)
[[ -s $work/title.png ]]
