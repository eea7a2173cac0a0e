#!/usr/bin/env bash
# A practice game in the real window: import a sample word list, choose "练习" on the start
# window, open a new game, pass until the quiz comes, switch on "多出题" and answer two
# questions (the caption counts each wait down, and the next question comes after it), leave
# the quiz and pass on until the match is decided. Checks that the practice level's small army,
# its gold and the strip's points and passes left look as their reference picture after the
# first pass, that the quiz comes, that its waits run (the caption counts them down) and end
# with the next question, that the game goes on after the quiz, and that the match ends with
# the box that tells the result by its last pass.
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
# shows_end_box: the silver box that says who won covers the middle of the board.
shows_end_box() {
  local silver
  read -r _ _ silver < <("$grab" "$out/end-look.png" "$battle" c0c0c0 200 200 400 150 2>/dev/null) || return 1
  (( silver > 40000 ))
}
# Pass on to the end: the match is decided by its sixtieth pass at the latest.
ended=0
for turn in $(seq 1 70); do
  battle_shows > /dev/null || { echo "the battle window closed without the end box"; exit 1; }
  pass "$turn after the quiz"
  if quiz=$(quiz_shows); then leave_quiz; fi                          # it comes again
  if shows_end_box; then ended=$turn; break; fi
done
"$grab" "$out/practice-end.png" > /dev/null
rm -f "$out/end-look.png"
(( ended > 0 )) || { echo "the practice match was not decided within 70 passes after the quiz"; exit 1; }
wait_until_gone "$battle" "the battle window to close at the end of the match"
kill -0 $pid 2>/dev/null || { echo "the program did not survive the end of the match"; exit 1; }
echo "practice match decided $ended passes after the quiz; screenshots in $out"
