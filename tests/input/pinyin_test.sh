#!/usr/bin/env bash
# Types gift codes in pinyin, through fcitx5, into the real game: a window on a virtual X display, real key and
# pointer events, and an input method with a profile of its own. Checks what reaches the save, that the keys stay
# out of a field that a notice covers, where the caret and the candidate window are, and that a code typed in the
# input method's full-width mode is the code.
# usage: pinyin_test.sh BUILD_FOLDER [FOLDER_FOR_SCREENSHOTS]
set -euo pipefail

fail() {
  echo "pinyin typing: $*"
  echo "0 passed, 1 failed"
  exit 1
}

for tool in Xvfb dbus-run-session dbus-send fcitx5 fcitx5-remote xdotool xwininfo import convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/packages.txt names the package that brings it"
done
# The input method and the game talk over a D-Bus of the test's own.
if [[ -z ${JIAYE_PINYIN_BUS:-} ]]; then
  JIAYE_PINYIN_BUS=1 exec dbus-run-session -- "$0" "$@" || fail "dbus-run-session cannot start a D-Bus"
fi

bin=$(cd "$1" && pwd)/bin
shots=${2:-}
work=$(mktemp -d)
started=()
finish() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# fcitx5 keeps its configuration and its learning here, never in the user's folders.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" && install -d -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
EOF
printf 'CloudPinyinEnabled=False\nPrediction=False\nFirstRun=False\n' >"$XDG_CONFIG_HOME/fcitx5/conf/pinyin.conf"
# The full-width mode has no key of its own until one is given; shift+space is the usual one.
printf '[Hotkey]\n0=Shift+space\n' >"$XDG_CONFIG_HOME/fcitx5/conf/fullwidth.conf"

# A game on day 20 whose reminders are off, so that no dialog of its own opens while the test types.
"$bin/jiaye-bot" --difficulty easy --strategy steady --seed 1 --until-day 20 --data-dir "$work/prepared" >/dev/null
printf 'wait 3500\nclick StartScene/btnContinue\nwait 20000\nchoose 不再提示\nwait 13000\n' |
  "$bin/jiaye-drive" --data-dir "$work/prepared" | grep -q '"ok":false' && fail "the save cannot be prepared"

# The places of the controls, in window pixels, as the driver finds them in a window of the same size.
layout() {
  local size=$1 folder=$work/layout-$1
  cp -r "$work/prepared" "$folder"
  printf '%s\n' 'wait 3500' 'tree StartScene/btnContinue' 'click StartScene/btnContinue' 'wait 500' \
    'tree HomeFrame/Buttons/btnStoreroom' 'click HomeFrame/Buttons/btnStoreroom' 'wait 500' 'tree btnCode' \
    'click btnCode' 'wait 500' 'tree CodePanel/Code' 'tree CodePanel/back' |
    "$bin/jiaye-drive" --data-dir "$folder" --size "$size" |
    sed -n 's/^{"ok":true,"nodes":\[{"path":"\([^"]*\)","rect":\[\([0-9,]*\)\].*/\1 \2/p' | tr ',' ' '
}

# The centre of a control: at NAME
declare -A rect
at() {
  local -a r=(${rect[$1]})
  xdotool mousemove --window "$window" $((r[0] + r[2] / 2)) $((r[1] + r[3] / 2)) click 1
  sleep "${2:-0.6}"
}

shot() { [[ -z $shots ]] || import -window root "$shots/$1.png"; }

# Pictures of the field, and of a corner of the window that every popup and notice darkens.
grab_field() {
  local -a r=(${rect[CodePanel/Code]})
  import -window "$window" -crop "${r[2]}x${r[3]}+${r[0]}+${r[1]}" +repage "$1"
}
grab_corner() { import -window "$window" -crop 40x40+0+0 +repage "$1"; }
# More than a blinking caret tells two pictures apart.
differs() {
  local pixels
  pixels=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  ((${pixels%%.*} > 200))
}

typed() {
  local text=$1 i
  for ((i = 0; i < ${#text}; ++i)); do
    xdotool key --delay 0 "${text:i:1}"
    sleep 0.08
  done
  sleep 0.4
}

# The candidate window's place on the display: x y width height, or nothing while it is closed.
candidates() {
  local id
  id=$(xdotool search --name '^Fcitx5 Input Window$' | head -1)
  [[ $id ]] || return 0
  xwininfo -id "$id" | awk '/Map State: IsViewable/ {shown = 1}
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END {if (shown) print x, y, w, h}'
}

# The caret blinks: two pictures of the field differ in one thin upright line, at the caret. Prints its x.
caret() {
  local -a r=(${rect[CodePanel/Code]})
  local field="${r[2]}x${r[3]}+${r[0]}+${r[1]}" i box w h x
  for i in 0 1 2 3 4 5; do
    import -window "$window" -crop "$field" +repage "$work/blink$i.png"
    sleep 0.19
  done
  for i in 1 2 3 4 5; do
    box=$(convert "$work/blink0.png" "$work/blink$i.png" -compose difference -composite -trim -format '%w %h %X' info: \
      2>/dev/null) || continue
    read -r w h x <<<"$box"
    if ((w <= 4 && h * 3 >= r[3])); then
      echo $((r[0] + ${x#+}))
      return
    fi
  done
}

# The goods of a code are in the save when a new run of the game finds them in the storeroom.
in_storeroom() {
  printf '%s\n' 'wait 3500' 'click StartScene/btnContinue' 'wait 500' 'click HomeFrame/Buttons/btnInvest' 'wait 500' \
    'click BtnStoreroom' 'wait 800' 'tree InvestPanel' | "$bin/jiaye-drive" --data-dir "$1" | grep -q "\"text\":\"$2\""
}

Xvfb -displayfd 3 -screen 0 1200x2500x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb does not start: $(tail -1 "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

fcitx5 --disable=all --enable=xcb,dbus,dbusfrontend,classicui,keyboard,pinyin,punctuation,fullwidth >"$work/fcitx5.log" 2>&1 &
started+=($!)
# Asking fcitx5 anything before it holds its name on the bus would start a second one.
has_fcitx5() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do
  has_fcitx5 && break
  sleep 0.1
done
has_fcitx5 || fail "fcitx5 does not start: $(tail -1 "$work/fcitx5.log")"

passed=0
# A new run of the game on a fresh copy of the save, at one window size, with the gift-code popup open and pinyin on.
open_popup() {
  local size=$1 width=${1%x*} height=${1#*x} path x y w h
  [[ -s $work/layout-$size.txt ]] || layout "$size" >"$work/layout-$size.txt"
  rect=()
  while read -r path x y w h; do rect[$path]="$x $y $w $h"; done <"$work/layout-$size.txt"
  ((${#rect[@]} == 5)) || fail "the driver does not find the gift-code popup at $size"

  rm -rf "$work/game" && cp -r "$work/prepared" "$work/game"
  QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx "$bin/jiaye" --data-dir "$work/game" >"$work/game.log" 2>&1 &
  started+=($!)
  window=$(timeout 20 xdotool search --sync --name '^家业$' | head -1) || fail "the game opens no window"
  xdotool windowsize --sync "$window" "$width" "$height"
  sleep 3.5
  at StartScene/btnContinue 1.5
  at HomeFrame/Buttons/btnStoreroom
  grab_corner "$work/uncovered.png"
  at btnCode
  grab_field "$work/empty.png"
  xdotool key ctrl+space
  sleep 0.3
  [[ $(fcitx5-remote) == 2 ]] || fail "ctrl+space does not switch fcitx5 to pinyin at $size"
}

# Ends the game, whose save then holds all that it did.
close_game() {
  kill "${started[-1]}"
  wait "${started[-1]}" 2>/dev/null || true
  unset 'started[-1]'
}

# One run of the game at one window size: the code of "space and Enter", then the click during a composition.
play() {
  local size=$1 width=${1%x*} height=${1#*x}
  open_popup "$size"
  shot "$size-empty"
  typed caiyuangua
  shot "$size-composition"
  local -a field=(${rect[CodePanel/Code]}) box
  read -ra box <<<"$(candidates)"
  ((${#box[@]} == 4)) || fail "no candidate window after ten letters at $size"
  local caretX
  caretX=$(caret)
  [[ $caretX ]] || fail "the caret does not blink after ten letters at $size"
  # fcitx5's pinyin keeps the caret at the start of its composition, and opens its candidates there, below it.
  ((caretX >= field[0] && caretX < field[0] + field[2])) || fail "the caret at x $caretX lies outside the field"
  ((box[0] >= caretX - 12 && box[0] <= caretX + 12)) ||
    fail "the candidates open at x ${box[0]}, the caret is at x $caretX ($size)"
  ((box[1] >= field[1] + field[3] / 2 && box[1] <= field[1] + field[3] + 4)) ||
    fail "the candidates open at y ${box[1]}, the field spans y ${field[1]} to $((field[1] + field[3])) ($size)"
  echo "$size: the caret blinks at x $caretX and the candidates open at ${box[0]},${box[1]}, below it"

  # The candidates follow the field when the window grows by a ninth, and the canvas with it.
  xdotool windowsize --sync "$window" $((width * 10 / 9)) $((height * 10 / 9))
  sleep 0.6
  local -a moved
  read -ra moved <<<"$(candidates)"
  ((${#moved[@]} == 4 && moved[0] * 9 / 10 - box[0] <= 3 && box[0] - moved[0] * 9 / 10 <= 3 &&
    moved[1] * 9 / 10 - box[1] <= 3 && box[1] - moved[1] * 9 / 10 <= 3)) ||
    fail "the candidates stay at ${moved[*]:0:2} when the window grows ($size)"
  xdotool windowsize --sync "$window" "$width" "$height"
  sleep 0.6

  typed ngjin
  xdotool key space
  sleep 0.4
  shot "$size-committed"
  xdotool key Return
  sleep 1.2
  shot "$size-redeemed"
  grep -q '财源广进' "$work/game/Host/Ledger.json" 2>/dev/null || fail "space and Enter do not redeem 财源广进 at $size"

  # A notice that covers the popup takes the keys: an empty code is refused, and what is typed meanwhile is lost.
  at btnCode
  xdotool key Return
  sleep 0.8
  shot "$size-notice"
  typed kaiye
  xdotool key space BackSpace
  sleep 0.3
  [[ -z $(candidates) ]] || fail "keys typed under the notice reach the field at $size"
  xdotool key Escape
  sleep 0.8
  grab_field "$work/after-notice.png"
  differs "$work/empty.png" "$work/after-notice.png" && fail "keys typed under the notice change the field at $size"

  # With a composition still open, the button sends what space would commit, and the candidates close.
  typed miaoshouhuichun
  [[ $(candidates) ]] || fail "no composition before the click at $size"
  at CodePanel/back 1.2
  [[ -z $(candidates) ]] || fail "the candidate window stays open over the answer at $size"
  shot "$size-clicked"
  grep -q '妙手回春' "$work/game/Host/Ledger.json" || fail "a click during a composition does not redeem 妙手回春 at $size"

  # What the input method commits is what the button sends.
  at btnCode
  typed xuezhongsongtan
  xdotool key space
  sleep 0.3
  shot "$size-retyped"
  at CodePanel/back 1.2
  shot "$size-final"
  grep -q '雪中送炭' "$work/game/Host/Ledger.json" || fail "the button does not redeem 雪中送炭 at $size"

  close_game
  in_storeroom "$work/game" 牛市卡 || fail "the goods of 财源广进 are not in the save at $size"
  ((++passed))
}

# The same code in a new save, sent by a click while it is still composing: the button sends it as space would
# commit it, once, and the candidate window closes with the popup.
click_while_composing() {
  local size=$1
  open_popup "$size"
  typed caiyuanguangjin
  [[ $(candidates) ]] || fail "no composition before the click at $size"
  shot "$size-composing-code"
  at CodePanel/back 1.2
  shot "$size-sent-while-composing"
  [[ -z $(candidates) ]] || fail "the candidate window stays open after the click at $size"
  grep -q '财源广进' "$work/game/Host/Ledger.json" || fail "a click during the composition does not redeem 财源广进 at $size"
  # A second answer to the one click would open the notice that the code has been used.
  grab_corner "$work/after-click.png"
  differs "$work/uncovered.png" "$work/after-click.png" && fail "the popup or a notice stays over the storeroom at $size"
  close_game
  in_storeroom "$work/game" 牛市卡 || fail "the goods of 财源广进 sent by a click are not in the save at $size"
  ((++passed))
}

# In fcitx5's full-width mode, which a player may leave on, Return commits the letters of a composition as they were
# typed, and they, the digits and a space come in their full-width forms: ＪＩＡＹＥ１９７０, or ｊｉａｙｅ　１９７０.
# Either is the code: the field shows it, the caret stands after it and the code brings 天使基金卡.
full_width() {
  local size=$1 letters=$2 gap=$3
  open_popup "$size"
  spell_code "$letters" "$gap"
  grab_field "$work/half-width.png"
  xdotool key --delay 20 --repeat $((${#letters} + 4 + ${#gap})) BackSpace
  xdotool key shift+space
  sleep 0.3
  spell_code "$letters" "$gap" "$size-full-width-$letters"
  grab_field "$work/full-width.png"
  shot "$size-full-width-$letters-typed"

  # Nine wide forms take half as much room again as the letters and digits of the keyboard.
  local -a half full field=(${rect[CodePanel/Code]})
  read -ra half <<<"$(ink "$work/half-width.png")"
  read -ra full <<<"$(ink "$work/full-width.png")"
  ((full[0] * 2 >= half[0] * 3)) ||
    fail "$letters is ${full[0]} pixels wide in the full-width mode, ${half[0]} without it: has fcitx5 its fullwidth addon?"
  local caretX end=$((field[0] + full[1] + full[0]))
  caretX=$(caret)
  [[ $caretX ]] || fail "the caret does not blink after the full-width $letters at $size"
  ((caretX >= end - 6 && caretX <= end + 6)) ||
    fail "the caret blinks at x $caretX, the full-width $letters ends at x $end ($size)"
  echo "$size: the full-width $letters is ${full[0]} pixels wide (${half[0]} without the mode), the caret at its end"

  # Back to the keyboard's forms for the rounds that follow: the mode is fcitx5's, not the window's.
  xdotool key shift+space
  xdotool key Return
  sleep 1.2
  shot "$size-full-width-$letters-redeemed"
  grep -q 'JIAYE1970' "$work/game/Host/Ledger.json" 2>/dev/null || fail "the full-width $letters is not the code at $size"
  grab_corner "$work/after-redeem.png"
  differs "$work/uncovered.png" "$work/after-redeem.png" && fail "a notice answers the full-width $letters at $size"
  close_game
  in_storeroom "$work/game" 天使基金卡 || fail "the goods of the full-width $letters are not in the save at $size"
  ((++passed))
}

# Spells a code in the pinyin mode: the letters are a composition until Return commits them as they were typed, then a
# space if asked, then the digits. With a name, a picture of the composition and its candidates is kept.
spell_code() {
  typed "$1"
  [[ $(candidates) ]] || fail "pinyin does not compose $1"
  [[ -z ${3:-} ]] || shot "$3-composition"
  xdotool key Return
  sleep 0.3
  [[ -z $(candidates) ]] || fail "the candidate window stays open after Return commits $1"
  [[ -z $2 ]] || xdotool key space
  typed 1970
}

# Where the text of a field picture lies, from the picture of the empty field: its width and its x in the field.
ink() {
  convert "$work/empty.png" "$1" -compose difference -composite -fuzz 15% -trim -format '%w %X' info: | tr -d +
}

play 540x960
click_while_composing 540x960
full_width 540x960 JIAYE ''
full_width 540x960 jiaye ' '
play 1080x2400
echo "$passed passed, 0 failed"
