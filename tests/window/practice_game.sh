#!/usr/bin/env bash
# A practice game in the real window: import a sample word list, choose "练习" on the start
# window, open a new game, pass until the quiz comes, switch on "多出题" and answer two
# questions (the caption counts each wait down, and the next question comes after it), leave
# the quiz and play on. Checks that the practice level's small army and its gold look as their
# reference picture after the first pass, that the quiz comes, that its waits run (the caption
# counts them down) and end with the next question, and that the game goes on after the quiz.
set -euo pipefail
game=$1 grab=$2 words=$3
source "$(dirname "$0")/common.sh" "$@"
start_game 5

battle_shows() { window_now --pid $pid --size 800x625; }  # its caption tells whose turn it is
quiz_shows() { window_now --pid $pid --title 'WD词阵对弈' --size 610x427; }
pass() { click_and_settle "$battle" 776 539 "pass $1" "${address_box[@]}"; }
# caption_is WINDOW PATTERN: the window's caption matches the pattern now.
caption_is() { [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == $2 ]]; }
caption_becomes() { wait_until "the caption to become \"$2\"" caption_is "$1" "$2"; }

start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
import_words "$start" "$words"

click_and_settle "$start" $((576 + 32)) $((352 + 12 + 20)) "choosing 练习"
choose_from_file_menu "$start" Down Down Return                     # 新的游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 800x625)
settle "$battle" "${address_box[@]}"
pass 1                                                               # the first pass shows the army
looks_like practice-army "$battle" "${address_box[@]}"               # the practice level's small army

quiz=""
for turn in $(seq 2 30); do
  battle_shows > /dev/null || { echo "the game ended before the quiz came"; exit 1; }
  pass $turn                                                         # the quiz opens during a pass
  quiz=$(quiz_shows) && break
done
[[ -n "$quiz" ]] || { echo "the quiz never came"; exit 1; }
echo "the quiz came at pass $turn"

click_and_settle "$quiz" 556 140 "多出题"
for answer in 1 2; do
  click "$quiz" 556 $((188 + 36 * (answer - 1)))                     # an answer, then the wait
  caption_becomes "$quiz" 'WD词阵对弈  *秒后出下一题*'
  "$grab" "$out/practice-answer-$answer.png" "$quiz" > /dev/null
  caption_becomes "$quiz" 'WD词阵对弈'                                 # the next question is up
  settle "$quiz"
done
# leave_quiz: EXIT, and the pass that opened the quiz runs to its end.
leave_quiz() {
  click "$quiz" 556 380
  wait_until_gone "$quiz" "the quiz"
  settle "$battle" "${address_box[@]}"
}
leave_quiz
for turn in 1 2 3; do
  battle_shows > /dev/null || break
  pass "$turn after the quiz"
  if quiz=$(quiz_shows); then leave_quiz; fi                          # it comes again
done
"$grab" "$out/practice-after-quiz.png" > /dev/null
kill -0 $pid 2>/dev/null || { echo "the game did not survive the quiz"; exit 1; }
echo "practice game ok; screenshots in $out"
