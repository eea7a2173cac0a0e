#!/usr/bin/env bash
# Two real games on one X display, joined on 127.0.0.1 port 2080 through their "on" buttons:
# the second mover (red) opens its server, the first mover (blue) connects; Escape, Return and
# Space are pressed on both windows once connected and again after the first pass (they must
# close nothing); then both pass in turn five times, raising units at their arsenals. Screenshots of both battle windows; checks
# that the turn went back and forth (the captions) and that both windows, each redrawn by its
# own passes, show the same board.
set -euo pipefail
game=$1 grab=$2
SCREEN=1720x1024 source "$(dirname "$0")/common.sh" "$@"

"$game" --seed 21 & red=$!
"$game" --seed 22 & blue=$!
trap 'kill $red $blue 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# window_of PID TITLE: the visible window of that process with that title, once it shows.
window_of() { wait_for_window --pid "$1" --title "$2" || { "$grab" "$out/network-failure.png" > /dev/null; return 1; }; }
# battle_of PID: the process's battle window, whatever its caption says (it changes with the turn).
battle_of() { wait_for_window --pid "$1" --size 800x553 || { "$grab" "$out/network-failure.png" > /dev/null; return 1; }; }
click() { xdotool windowraise "$1"; sleep 0.2; xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.4; }
caption() { xdotool getwindowname "$1"; }

# Each start window (the second one moved to the right, so the battle windows, centred over
# them, do not overlap): the opponent choice, then File → 新的游戏.
blueStart=$(window_of $blue 'WD飞鸿词阵对弈网络版V1.0')
xdotool windowmove --sync "$blueStart" 900 77 || true
sleep 0.5
open_battle() {
  local pid=$1 choices=$2 start
  start=$(window_of "$pid" 'WD飞鸿词阵对弈网络版V1.0')
  for _ in $(seq 1 "$choices"); do click "$start" $((112 + 32)) $((352 + 12 + 20)); done   # 选对手
  click "$start" 20 10
  xdotool key Down Down Return
  sleep 1
  battle_of "$pid"
}
redBattle=$(open_battle $red 2)
click "$redBattle" 20 539                                    # on: the server opens
blueBattle=$(open_battle $blue 1)
click "$blueBattle" 76 538                                   # the address box
xdotool key ctrl+a
xdotool type --delay 20 127.0.0.1
click "$blueBattle" 20 539                                   # on: connect
sleep 1

"$grab" "$out/network-connected.png" > /dev/null
# stray_keys WHEN: keys on both battle windows; both stay open (the passes below then show that
# the connection stayed up too).
stray_keys() {
  local window
  for window in "$redBattle" "$blueBattle"; do
    xdotool windowraise "$window"; xdotool windowfocus "$window" 2>/dev/null || true; sleep 0.2
    xdotool key Escape Return KP_Enter space
  done
  stays_open 1 "$redBattle" "$blueBattle" ||
    { "$grab" "$out/network-failure.png" > /dev/null; echo "a key closed a battle window $1"; exit 1; }
}
stray_keys "once connected"
for turn in 1 2 3 4 5; do
  click "$blueBattle" 776 539                                # blue passes
  sleep 1.5
  (( turn == 1 )) && stray_keys "after the first pass"
  [[ "$(caption "$redBattle")" == *该你红方走棋* ]] || { echo "turn $turn did not reach red: $(caption "$redBattle")"; exit 1; }
  click "$redBattle" 776 539                                 # red passes
  sleep 1.5
  [[ "$(caption "$blueBattle")" == *该你蓝方走棋* ]] || { echo "turn $turn did not reach blue: $(caption "$blueBattle")"; exit 1; }
done

for side in red blue; do
  window=$([[ $side == red ]] && echo "$redBattle" || echo "$blueBattle")
  xdotool windowraise "$window"; sleep 0.5
  read -r size colours green < <("$grab" "$out/network-$side.png" "$window" 008000 0 0 800 553)
  echo "$side: $size, $colours colours, $green grid pixels, caption $(caption "$window")"
  (( green > 5000 )) || { echo "no board on the $side machine"; exit 1; }
done
# The board above the strip, left of the text box that overlaps the last row.
differing=$("$grab" --compare "$out/network-red.png" "$out/network-blue.png" 0 0 640 527)
echo "board pixels that differ between the two machines: $differing"
(( differing == 0 )) || { echo "the two machines show different boards"; exit 1; }
