#!/usr/bin/env bash
# A newcomer's first minutes, under a window manager (openbox) with a fresh home: the rules
# with F1, shown as the window opens; a shipped list chosen by its Chinese title from File →
# 随带词表; the word-list window's hint and the start number it takes; Qt's file dialog in
# Chinese and wide enough for its columns; and the game started with the start window's
# 开始游戏 button. Each window is compared with its reference picture.
set -euo pipefail
game=$1 grab=$2
source "$(dirname "$0")/common.sh" "$@"
# The name box, where the caret blinks once the window manager gives the window the keyboard.
name_box=(--ignore 208 331 65 21)
file_dialog_ignored=(--ignore 96 10 545 25 --ignore 12 66 68 30 --ignore 87 62 721 366 --ignore 96 464 628 26)
start_window_manager
start_game 3

start=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
looks_like first-start "$start" "${name_box[@]}"   # 开始游戏, the sound notice

xdotool windowactivate --sync "$start" key F1                        # Help → 游戏规则
rules=$(wait_for_window --pid $pid --title '游戏规则 - 词阵对弈')
# The rules' first lines, not a blank box; the scroll bar's handle follows the length of the rules.
looks_like first-start-rules "$rules" --ignore 448 8 17 401
xdotool key Escape
wait_until_gone "$rules" "the rules window"

# File → 随带词表 → the second list, 初中英语词汇: the start window names it at once.
choose_from_file_menu "$start" Down Down Down Right Down Return
looks_like first-start-junior "$start" "${name_box[@]}"

xdotool windowactivate --sync "$start" key ctrl+o                    # File → 选新单词
wordlist=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 763x432)
click "$wordlist" 540 146                                             # 单词起始数: 51
xdotool key ctrl+a type 51
click "$wordlist" 541 84                                             # 定起始数
looks_like first-start-word-list "$wordlist" --ignore 512 136 57 21  # the hint, 起始数：51
click "$wordlist" 541 36                                             # 新的单词
dialog=$(wait_for_window --pid $pid --title 打开)
# Compared: its Chinese labels, buttons and column heads, and its size. Left out: its folder (the
# build's data folder), the home folder in its side bar, the files (their sizes and dates change
# with the lists and the build) and the filter, which names the formats the import reads.
looks_like first-start-file-dialog "$dialog" "${file_dialog_ignored[@]}"
xdotool key Escape
wait_until_gone "$dialog" "the file dialog"
xdotool key Escape
wait_until_gone "$wordlist" "the word-list window"

click "$start" 520 342                                               # 开始游戏
battle=$(wait_for_window --pid $pid --title 'WD词阵对弈' --size 800x625)
looks_like first-start-battle "$battle" "${address_box[@]}"         # the junior list's words
