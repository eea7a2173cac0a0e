#!/usr/bin/env bash
# A practice game in the real window: import a sample word list, choose "练习" on the start
# window, open a new game, pass until the quiz comes, switch on "多出题" and answer two
# questions (the caption counts each wait down, and the next question comes after it), leave
# the quiz and play on. Checks that the quiz comes, that its waits run (the caption counts
# them down) and end with the next question, and that the game goes on after the quiz.
set -euo pipefail
game=$1 grab=$2 words=$3
source "$(dirname "$0")/common.sh" "$@"
start_game 5

battle_shows() { window_now --pid $pid --title 'WD词阵对弈' --size 800x553; }
# caption_becomes WINDOW PATTERN: polls the window's caption until it matches, at most 30 s.
caption_becomes() {
  local deadline=$((SECONDS + 30))
  while (( SECONDS < deadline )); do
    [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == $2 ]] && return 0
    sleep 0.2
  done
  echo "the caption never became \"$2\": $(xdotool getwindowname "$1" 2>/dev/null)"; return 1
}

start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
sleep 0.5
import_words "$start" "$words"

click "$start" $((576 + 32)) $((352 + 12 + 20)) 0.5                  # 练习
click "$start" 20 10 0.5 && xdotool key Down Down Return             # File → 新的游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 800x553)
sleep 1
click "$battle" 776 539 1                                             # the first pass shows the army
"$grab" "$out/practice-army.png" "$battle" > /dev/null               # the practice level's small army

quiz=""
for pass in $(seq 2 30); do
  battle_shows > /dev/null || { echo "the game ended before the quiz came"; exit 1; }
  click "$battle" 776 539 0.1                                         # pass
  # The quiz opens during the pass, or the pass ends without it within a few seconds.
  quiz=$(WINDOW_WAIT_SECONDS=4 wait_for_window --pid $pid --title 'WD词阵对弈' --size 610x427 2>/dev/null) && break
done
[[ -n "$quiz" ]] || { echo "the quiz never came"; exit 1; }
echo "the quiz came at pass $pass"

click "$quiz" 556 140 0.3                                             # 多出题
for answer in 1 2; do
  click "$quiz" 556 $((188 + 48 * (answer - 1))) 0.5                  # an answer, then the wait
  caption_becomes "$quiz" 'WD词阵对弈  *秒后出下一题*'
  "$grab" "$out/practice-answer-$answer.png" "$quiz" > /dev/null
  caption_becomes "$quiz" 'WD词阵对弈'                                 # the next question is up
done
click "$quiz" 556 380 1                                               # EXIT
for _ in 1 2 3; do
  battle_shows > /dev/null || break
  click "$battle" 776 539 1.5
done
"$grab" "$out/practice-after-quiz.png" > /dev/null
kill -0 $pid 2>/dev/null || { echo "the game did not survive the quiz"; exit 1; }
echo "practice game ok; screenshots in $out"
