#!/usr/bin/env bash
# Starts the real game in an X server, opens File → 新的游戏 with a fixed seed, and takes a
# screenshot of the battle window after its first paint, with the green grid and the arsenal
# labels, and after a later one: "pass" until the quiz comes, whose closing paints the board
# again before the pass goes on to draw the status line on the strip. From a fresh home, without
# an import, the units carry words.
set -euo pipefail
game=$1 grab=$2
source "$(dirname "$0")/common.sh" "$@"
"$game" --seed 3 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT

start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
sleep 0.5
xdotool mousemove --window "$start" 20 10 click 1   # the File menu
sleep 0.5
xdotool key Down Down Return                          # 新的游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈')
sleep 1

# Green grid pixels over the board; blue lettering of "兵工厂" beside both arsenals.
check() {
  local name=$1
  read -r size colours green blueLabel redLabel < <("$grab" "$out/$name.png" "$battle" \
      008000 0 0 800 553 0000ff 375 465 50 20 0000ff 375 45 50 20)
  echo "$name: $size, $colours colours, $green grid pixels, label pixels $blueLabel and $redLabel ($out/$name.png)"
  [[ "$size" == 800x553 ]] || { echo "unexpected window size"; exit 1; }
  (( green > 8000 )) || { echo "no green grid"; exit 1; }
  (( blueLabel > 10 && redLabel > 10 )) || { echo "no arsenal labels"; exit 1; }
}
check battle-first-paint

for pass in 1 2 3 4 5; do
  xdotool mousemove --window "$battle" 776 539 click 1
  sleep 1.5
  if (( pass == 1 )); then
    # No list was imported: the units carry the words of the shipped list. A click on blue's
    # new unit on its arsenal shows the unit's word and meaning on the strip, in red.
    xdotool mousemove --window "$battle" 400 490 click 1
    sleep 0.5
    read -r size colours info < <("$grab" "$out/battle-unit-word.png" "$battle" ff0000 155 528 495 22)
    echo "the unit's word: $info red pixels on the strip ($out/battle-unit-word.png)"
    (( info > 100 )) || { echo "the unit shows no word"; exit 1; }
  fi
done
quiz=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 610x427) || { echo "no quiz after five passes"; exit 1; }
xdotool mousemove --window "$quiz" 556 380 click 1   # EXIT: the battle window is painted again
sleep 1
read -r size colours green status < <("$grab" "$out/battle-later-paint.png" "$battle" 008000 0 0 800 527 0000ff 155 528 330 22)
echo "battle-later-paint: $size, $colours colours, $green grid pixels, $status status-line pixels"
(( green > 8000 && status > 50 )) || { echo "the later paint is missing its grid or the status line"; exit 1; }
