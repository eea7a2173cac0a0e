#!/usr/bin/env bash
# A player's whole session against the computer in the real window, with clicks and keys: import
# a sample word list (the word-list window compared with its reference picture), open a new game
# with a fixed seed, press Escape, Return and Space (which must close nothing) at the start and
# after the first pass, now and then select a unit, move it and attack with it (the three cells
# in front of it, diagonals included), press "pass" until the game ends (or 80 passes), answer
# the quiz when it comes, and leave by File → Exit. Screenshots along the way; checks that the
# battle window shows its board, the status line and the year after a pass, that the quiz shows
# its choices, that the end of the game looks as its reference picture (the board as the game
# left it, under the box that tells the player the result), and that the program ends. Every
# click waits until the game has settled, so the same clicks make the same game.
set -euo pipefail
game=$1 grab=$2 words=$3
source "$(dirname "$0")/common.sh" "$@"
start_game 11

# battle_shows, quiz_shows: the window if it is on screen now, without waiting.
battle_shows() { window_now --pid $pid --size 800x625; }  # its caption tells whose turn it is
quiz_shows() { window_now --pid $pid --title 'WD词阵对弈' --size 610x427; }
# settle_battle: until the board stops changing (a pass animates its fights and the computer's
# turn); the caret blinking in the address box is no change of the game.
settle_battle() { settle "$battle" "${address_box[@]}"; }
# click_board COLUMN ROW: a click on a cell, which may change nothing (an empty cell, a refused
# attack); the next click waits until whatever it started is over.
click_board() { click "$battle" $(($1 * 72 + 41)) $(($2 * 35 + 19)); settle_battle; }
# shows_end_box: the silver box that says who won covers the middle of the board.
shows_end_box() {
  local silver
  read -r _ _ silver < <("$grab" "$out/end-look.png" "$battle" c0c0c0 200 200 400 150 2>/dev/null) || return 1
  (( silver > 40000 ))
}

start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
import_words "$start" "$words"

choose_from_file_menu "$start" Down Down Return                      # 新的游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 800x625)
settle_battle
"$grab" "$out/game-start.png" "$battle" > /dev/null

# stray_keys WHEN: Escape, Return, Enter and Space on the battle window end nothing.
stray_keys() {
  xdotool windowfocus "$battle" 2>/dev/null || true
  xdotool key Escape Return KP_Enter space
  stays_open 1 "$battle" || { echo "a key closed the battle window $1"; exit 1; }
}
stray_keys "at the start"

ended=0
quizzes=0
for pass in $(seq 1 80); do
  battle_shows > /dev/null || { ended=$((pass - 1)); break; }         # the game is over
  if (( pass % 3 == 0 )); then                                        # now and then: the blue unit steps up
    click_board 5 13
    click_board 5 12
    for column in 4 5 6; do click_board $column 11; done              # and attacks what stands in front of it
  fi
  click_and_settle "$battle" 776 539 "pass $pass" "${address_box[@]}"
  if quiz=$(quiz_shows); then
    ink=0
    read -r _ _ ink < <("$grab" "$out/quiz.png" "$quiz" 000000 8 8 489 409) || true
    (( ink > 30 )) || { echo "the quiz shows no question ($ink dark pixels)"; exit 1; }
    click_and_settle "$quiz" 556 188 "answering the quiz"             # answer "1"
    "$grab" "$out/quiz-answered.png" "$quiz" > /dev/null || true
    click "$quiz" 556 380                                             # EXIT
    wait_until_gone "$quiz" "the quiz"
    settle_battle
    quizzes=$((quizzes + 1))
  fi
  # The quiz comes first in a pass; then the pass may find that a side has lost.
  if shows_end_box; then
    looks_like game-end "$battle" "${address_box[@]}"
    wait_until_gone "$battle" "the battle window to close at the end of the game"
    ended=$pass
    break
  fi
  (( pass == 1 )) && stray_keys "after the first pass"
  if (( pass == 1 || pass == 10 )); then
    # The grid, the blue status line ("红金:…") and the red year ("公元 …") on the strip.
    read -r size colours green status year < <("$grab" "$out/pass-$pass.png" "$battle" 008000 0 0 800 527 0000ff 155 528 330 22 ff0000 575 528 70 22)
    echo "after pass $pass: $size, $colours colours, $green grid pixels, $status status pixels, $year year pixels"
    (( green > 5000 )) || { echo "no board after pass $pass"; exit 1; }
    (( status > 50 && year > 20 )) || { echo "no status line or year after pass $pass"; exit 1; }
  fi
done
"$grab" "$out/after-game.png" > /dev/null
rm -f "$out/end-look.png"
echo "game ended after pass $ended, $quizzes quizzes answered; screenshots in $out"
(( ended > 0 )) || { echo "the game did not end within 80 passes"; exit 1; }
(( quizzes > 0 )) || { echo "the quiz never came"; exit 1; }

choose_from_file_menu "$start" Up Return                             # File → Exit, the last item
wait_until "Exit to end the program" eval '! kill -0 $pid 2>/dev/null'
