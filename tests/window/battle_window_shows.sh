#!/usr/bin/env bash
# Starts the real game in an X server, opens File → 新的游戏 with a fixed seed and plays a
# scripted start against the computer, comparing the battle window with reference pictures on
# the way: its first paint (the map, red's army, the arsenal labels); after the first pass, a
# click on blue's new unit (its word and meaning on the strip, in red, from the shipped list:
# no import is needed for words); the unit moved up a cell and attacking the red unit in front
# of it (health bars, the computer's answer); then "pass" until the quiz comes (its question
# and choices), whose closing paints the board again before the pass goes on to draw the
# status line and the year on the strip. Run again with QT_SCALE_FACTOR=2, it compares the
# same steps with the @2x references: the board drawn at the screen's own pixels.
set -euo pipefail
game=$1 grab=$2
source "$(dirname "$0")/common.sh" "$@"
start_game 5

# cell COLUMN ROW: the pixel at the centre of a board cell.
cell() { echo $(($1 * 72 + 41)) $(($2 * 35 + 19)); }
pass() { click_and_settle "$battle" 776 539 "pass $1" "${address_box[@]}"; }

start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
choose_from_file_menu "$start" Down Down Return                     # 新的游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 800x625)
looks_like battle-first-paint "$battle" "${address_box[@]}"

pass 1                                                               # blue's first unit comes
click_and_settle "$battle" $(cell 5 13) "selecting blue's unit" "${address_box[@]}"
looks_like battle-unit-word "$battle" "${address_box[@]}"
click_and_settle "$battle" $(cell 5 12) "moving it up" "${address_box[@]}"
click_and_settle "$battle" $(cell 5 11) "attacking the red unit in front of it" "${address_box[@]}"
looks_like battle-after-fight "$battle" "${address_box[@]}"

for turn in 2 3 4 5; do pass $turn; done
quiz=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 610x427) || { echo "no quiz after five passes"; exit 1; }
looks_like quiz "$quiz"
click "$quiz" 556 380                                                # EXIT: the board is painted again
wait_until_gone "$quiz" "the quiz"
looks_like battle-later-paint "$battle" "${address_box[@]}"
