#!/usr/bin/env bash
# Starts the real game in an X server, finds its start window by its caption and compares it
# with the reference picture: the title, the list in use (the shipped primary list, loaded on
# a first start) and its start number, the notice that says so, the words due today (none on a
# first start), the name box, the 开始游戏 button, the 按记忆选词 switch (off), the buttons with
# the chosen difficulty pressed, the board font with the kind of face that draws it, and the
# status line with the notice that there is no sound device.
set -euo pipefail
game=$1 grab=$2
source "$(dirname "$0")/common.sh" "$@"
start_game 1

window=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
looks_like start-window "$window"
