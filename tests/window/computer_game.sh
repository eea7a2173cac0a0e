#!/usr/bin/env bash
# A player's whole session against the computer in the real window, with clicks and keys: import
# a sample word list, open a new game with a fixed seed, press Escape, Return and Space (which
# must close nothing) at the start and after the first pass, select a unit, move it and attack with
# it now and then, press "pass" until the game ends (or 80 passes), answer the quiz when it
# comes, and leave by File → Exit. Screenshots along the way; checks that the battle window
# shows its board, the status line and the year after a pass, that the quiz shows its choices,
# and that the game ends and the program with it.
set -euo pipefail
game=$1 grab=$2 words=$3
source "$(dirname "$0")/common.sh" "$@"
start_game 11

# battle_shows, quiz_shows: the window if it is on screen now, without waiting.
battle_shows() { window_now --pid $pid --title 'WD词阵对弈' --size 800x553; }
quiz_shows() { window_now --pid $pid --title 'WD词阵对弈' --size 610x427; }
# settle: waits until the board stops changing (a pass animates its fights), at most about
# 30 s; it only waits, it checks nothing. The board alone is compared: the caret blinking in
# the address box under it is no change of the game.
settle() {
  local differing
  for _ in $(seq 1 100); do
    "$grab" "$out/settle-a.png" "$battle" > /dev/null 2>&1 || return 0   # the window has closed
    sleep 0.3
    "$grab" "$out/settle-b.png" "$battle" > /dev/null 2>&1 || return 0
    differing=$("$grab" --compare "$out/settle-a.png" "$out/settle-b.png" 0 0 800 527 2>/dev/null) || differing=1
    (( differing == 0 )) && return 0
  done
  return 0
}

start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
sleep 0.5
import_words "$start" "$words"

click "$start" 20 10 0.5 && xdotool key Down Down Return             # File → 新的游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 800x553)
sleep 1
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
    click "$battle" $((5 * 72 + 41)) $((13 * 35 + 19)) 0.1
    click "$battle" $((5 * 72 + 41)) $((12 * 35 + 19)) 0.1
    for dc in -1 0 1; do for dr in -1 0 1; do                         # and attacks whatever stands next to it
      click "$battle" $(((5 + dc) * 72 + 41)) $(((12 + dr) * 35 + 19)) 0.05
    done; done
    settle
  fi
  click "$battle" 776 539 0.2                                         # pass
  settle
  if quiz=$(quiz_shows); then
    ink=0
    read -r _ _ ink < <("$grab" "$out/quiz.png" "$quiz" 000000 8 8 489 409) || true
    (( ink > 30 )) || { echo "the quiz shows no question ($ink dark pixels)"; exit 1; }
    click "$quiz" 556 188 0.3                                        # answer "1"
    "$grab" "$out/quiz-answered.png" "$quiz" > /dev/null || true
    click "$quiz" 556 380 0.3                                        # EXIT
    settle
    quizzes=$((quizzes + 1))
  fi
  (( pass == 1 )) && stray_keys "after the first pass"
  if (( pass == 1 || pass == 10 )); then
    # The grid, the blue status line ("红金:…") and the red year ("公元 …") on the strip.
    read -r size colours green status year < <("$grab" "$out/pass-$pass.png" "$battle" 008000 0 0 800 527 0000ff 155 528 330 22 ff0000 575 528 70 22)
    echo "after pass $pass: $size, $colours colours, $green grid pixels, $status status pixels, $year year pixels"
    (( green > 5000 )) || { echo "no board after pass $pass"; exit 1; }
    (( status > 50 && year > 20 )) || { echo "no status line or year after pass $pass"; exit 1; }
  fi
  battle_shows > /dev/null || { ended=$pass; break; }
done
"$grab" "$out/after-game.png" > /dev/null
rm -f "$out/settle-a.png" "$out/settle-b.png"
echo "game ended after pass $ended, $quizzes quizzes answered; screenshots in $out"
(( ended > 0 )) || { echo "the game did not end within 80 passes"; exit 1; }
(( quizzes > 0 )) || { echo "the quiz never came"; exit 1; }

click "$start" 20 10 0.5 && xdotool key Up Return                  # File → Exit, the last item
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "Exit did not end the program"; exit 1; fi
