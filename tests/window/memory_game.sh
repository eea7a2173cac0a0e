#!/usr/bin/env bash
# The learner's memory in the real windows, on fixed days (CIZHEN_TODAY). First run, on
# 2025-03-01: switch on 按记忆选词 on the start window, open a new game against the computer,
# pass until the quiz comes, answer it, leave it, and answer the next quiz too: two answers in
# the review record. Second run, the next day: the switch is still on, the start window counts
# the words due today, and File → 学习进度 shows the list in use with yesterday's two answers
# and their accuracy, the words falling due in the next 14 days and the words missed. Both
# windows are compared with their reference pictures.
set -euo pipefail
game=$1 grab=$2
source "$(dirname "$0")/common.sh" "$@"

battle_shows() { window_now --pid $pid --size 800x625; }  # its caption tells whose turn it is
quiz_shows() { window_now --pid $pid --title 'WD词阵对弈' --size 610x427; }
pass() { click_and_settle "$battle" 776 539 "pass $1" "${address_box[@]}"; }
# pass_until_quiz: passes until the quiz opens; its window.
pass_until_quiz() {
  local turn quiz
  for turn in $(seq 1 30); do
    battle_shows > /dev/null || { echo "the game ended before the quiz came" >&2; return 1; }
    pass "$turn"
    if quiz=$(quiz_shows); then
      echo "$quiz"
      return 0
    fi
  done
  echo "the quiz never came" >&2
  return 1
}
# answer_quiz QUIZ CHOICE: the answer, then EXIT, and the pass that opened the quiz runs on.
answer_quiz() {
  click_and_settle "$1" 556 $((188 + 48 * ($2 - 1))) "answer $2"
  "$grab" "$out/memory-answer-$2.png" "$1" > /dev/null
  click "$1" 556 380
  wait_until_gone "$1" "the quiz"
  settle "$battle" "${address_box[@]}"
}

export CIZHEN_TODAY=2025-03-01
start_game 4
start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
click_and_settle "$start" $((304 + 48)) $((312 + 12 + 20)) "按记忆选词"
choose_from_file_menu "$start" Down Down Return                      # 新的游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 800x625)
settle "$battle" "${address_box[@]}"
quiz=$(pass_until_quiz)
answer_quiz "$quiz" 1
quiz=$(pass_until_quiz)
answer_quiz "$quiz" 2
kill $pid
wait $pid 2>/dev/null || true

export CIZHEN_TODAY=2025-03-02
start_game 4
start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
looks_like start-window-memory "$start"                              # the switch on, today's reviews
choose_from_file_menu "$start" Up Up Return                          # 学习进度
progress=$(wait_for_window --pid $pid --title '学习进度')
looks_like progress "$progress"
xdotool key Escape
wait_until_gone "$progress" "the progress window"
echo "memory game ok; screenshots in $out"
