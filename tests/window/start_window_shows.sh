#!/usr/bin/env bash
# Starts the real game in an X server, finds its start window by its caption, takes a
# screenshot and checks that the window is drawn (many colours, not one blank fill).
set -euo pipefail
game=$1 grab=$2
source "$(dirname "$0")/common.sh" "$@"
"$game" --seed 1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT

window=$(wait_for_window --pid $pid --title 'WD飞鸿词阵对弈网络版V1.0')
sleep 1  # let the first paint land
read -r size colours < <("$grab" "$out/start-window.png" "$window")
echo "start window $size with $colours colours, screenshot $out/start-window.png"
[[ "$size" != 0x0 && "$colours" -ge 20 ]] || { echo "the window looks blank"; exit 1; }
