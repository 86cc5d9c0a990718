#!/usr/bin/env bash
# Talks to the driver as a script would. The argument is the build folder.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A double tap on 新的开始 opens the choice of difficulty with the first click and closes it with the second, on its
# mask, within the same frame.
"$1/bin/jiaye-drive" --data-dir "$work" --seed 7 --size 360x640 >"$work/replies" <<SCRIPT
wait 3500
calls
click StartScene/Difficulty/btneasy
wait soon
tap 180 574 2
wait 300
tree StartScene/Difficulty
tap 180 574 0
tap 180 574 2 2
choose 继续游戏
wait 300
text HintPanel/BG/contect
tree HintPanel/BG/Buttons/Button[0]
shot $work/title.png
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
{"ok":false,"error":"StartScene/Difficulty is absent or hidden"}
{"ok":false,"error":"cannot tap 0 times"}
{"ok":false,"error":"cannot read \"180 574 2 2\""}
{"ok":true}
{"ok":true}
{"ok":true,"text":"没有读取到存档"}
{"ok":true,"nodes":[{"path":"HintPanel/BG/Buttons/Button[0]",RECT,"text":"确定","clickable":true},{"path":"HintPanel/BG/Buttons/Button[0]/Text",RECT,"text":"确定"}]}
{"ok":true}
{"ok":false,"error":"unknown command \"dance\""}
REPLIES
)
[[ -s $work/title.png ]]
