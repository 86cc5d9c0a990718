#!/usr/bin/env bash
# Makes the pictures of the README from a game that the bot has played for a year. Run ./test.sh first, to build.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
shots=docs/screenshots
mkdir -p $shots

build/bin/jiaye-bot --difficulty easy --strategy steady --seed 1 --data-dir "$game" --until-day 366 >/dev/null
build/bin/jiaye-drive --data-dir "$game" >"$game/replies" <<SCRIPT
wait 3500
shot $shots/title.png
click StartScene/btnContinue
click CommpanyList/Scroll View/Viewport/Content/ComItem[1]/Button
click IndustryInfo/MakeAndSell/Viewport/Content/Buy/foldBtn
wait 4000
shot $shots/company.png
click IndustryInfo/Bottom/Back
click HomeFrame/Buttons/btnHospital
wait 500
shot $shots/hospital.png
click HomeFrame/Buttons/btnInvest
click InvestPanel/Buttons/Scroll View/Viewport/Content/BtnAuction
choose 开始拍卖
wait 2000
shot $shots/auction.png
SCRIPT
! grep '"ok":false' "$game/replies"
