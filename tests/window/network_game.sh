#!/usr/bin/env bash
# Two real games on one X display, joined on 127.0.0.1 through their "on" buttons: the second
# mover (red) opens its server, the first mover (blue) connects; Escape, Return and Space are
# pressed on both windows once connected and again after the first pass (they must close
# nothing). Then each side in turn walks its first unit towards the other's over seven turns
# (blue up the middle column and round the mountain in the centre, red down to meet it), blue
# attacks the red unit on its eighth turn and red strikes back on its own; every click is
# replayed on the other machine with the turn end; blue passes once more. Checks that the turn
# goes back and forth (the captions), that both boards are the same at the end, and that blue's
# window looks as its reference picture (both units marked by the fight).
#
# network_game.sh GAME GRAB            the games meet on a free port of the test's own, given
#                                      to both through CIZHEN_TEST_PORT
# network_game.sh GAME GRAB real-port  the games meet on the game's own port 2080, with no
#                                      setting: one pass each way. Fails at once with "port
#                                      2080 is in use" when another program holds it.
set -euo pipefail
game=$1 grab=$2 mode=${3:-test-port}
SCREEN=1720x1024 source "$(dirname "$0")/common.sh" "$@"

# port_is_free PORT: no program on this machine listens on the port (on any of its addresses,
# when ss is there to tell; otherwise nothing answers on 127.0.0.1).
port_is_free() {
  if command -v ss > /dev/null; then
    [[ -z "$(ss -Htln "sport = :$1" 2> /dev/null)" ]]
  else
    ! (exec 3<> "/dev/tcp/127.0.0.1/$1") 2> /dev/null
  fi
}
if [[ $mode == real-port ]]; then
  port_is_free 2080 || { echo "port 2080 is in use"; exit 1; }
  unset CIZHEN_TEST_PORT
else
  # A port of its own, away from 2080 and from the ports the system hands out to clients.
  for _ in $(seq 1 50); do
    CIZHEN_TEST_PORT=$((20000 + RANDOM % 10000))
    port_is_free "$CIZHEN_TEST_PORT" && break
  done
  export CIZHEN_TEST_PORT
fi
echo "the games meet on port ${CIZHEN_TEST_PORT:-2080}"

cd "$(mktemp -d)"
"$game" --seed 21 & red=$!
"$game" --seed 29 & blue=$!
trap 'kill $red $blue 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# The memo (the text box under the board) shows the machine's addresses and the time the server
# opened. The address box holds a caret and, on blue, the address typed.
memo=(--ignore 4 556 794 68)
failure() { "$grab" "$out/network-failure.png" > /dev/null || true; }
battle_of() { wait_for_window --pid "$1" --size 800x625 || { failure; return 1; }; }
quiz_of() { window_now --pid "$1" --size 610x427; }
caption_is() { [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == $2 ]]; }
# cell COLUMN ROW: the pixel at the centre of a board cell.
cell() { echo $(($1 * 72 + 41)) $(($2 * 35 + 19)); }
# act WINDOW WHAT COLUMN ROW: a click on a cell that changes the window (a selection, a move,
# a fight), and the wait until it is over.
act() {
  local window=$1 what=$2
  click_and_settle "$window" $(cell "$3" "$4") "$what" "${address_box[@]}" "${memo[@]}" || { failure; return 1; }
}

# The two games' windows side by side, red's on the left, blue's on the right, so that no
# window covers the other game's: the start windows first, then on each the opponent choice
# and File → 新的游戏, and the battle window moved as its start window.
redStart=$(wait_for_window --pid $red --title 'WD飞鸿词阵对弈网络版V1.0')
blueStart=$(wait_for_window --pid $blue --title 'WD飞鸿词阵对弈网络版V1.0')
xdotool windowmove --sync "$redStart" 0 77 || true
xdotool windowmove --sync "$blueStart" 900 77 || true
open_battle() {
  local process=$1 start=$2 choices=$3 left=$4 battle
  settle "$start"
  for (( choice = 1; choice <= choices; ++choice )); do
    click_and_settle "$start" $((112 + 32)) $((352 + 12 + 20)) "选对手 $choice"
  done
  pid=$process choose_from_file_menu "$start" Down Down Return
  battle=$(battle_of "$process")
  xdotool windowmove --sync "$battle" "$left" 0 || true
  settle "$battle" "${address_box[@]}" "${memo[@]}"
  echo "$battle"
}
redBattle=$(open_battle $red "$redStart" 2 0)
blueBattle=$(open_battle $blue "$blueStart" 1 900)

click_and_settle "$redBattle" 20 539 "on: the server opens" "${address_box[@]}"
port_is_free "${CIZHEN_TEST_PORT:-2080}" && { failure; echo "red's server is not on port ${CIZHEN_TEST_PORT:-2080}"; exit 1; }
click "$blueBattle" 76 538                                   # the address box
xdotool key ctrl+a
xdotool type --delay 20 127.0.0.1
"$grab" "$out/red-before.png" "$redBattle" > /dev/null
click "$blueBattle" 20 539                                   # on: connect
# Red's memo says that somebody joined.
"$grab" --settle "$redBattle" --changed-from "$out/red-before.png" "${address_box[@]}" ||
  { failure; echo "red never saw blue connect"; exit 1; }
settle "$blueBattle" "${address_box[@]}" "${memo[@]}"
rm -f "$out/red-before.png"
"$grab" "$out/network-connected.png" > /dev/null

# stray_keys WHEN: keys on both battle windows; both stay open (the passes below then show that
# the connection stayed up too).
stray_keys() {
  local window
  for window in "$redBattle" "$blueBattle"; do
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key Escape Return KP_Enter space
  done
  stays_open 1 "$redBattle" "$blueBattle" || { failure; echo "a key closed a battle window $1"; exit 1; }
}
stray_keys "once connected"

# pass PROCESS WINDOW SIDE TURN: "pass", the quiz left by EXIT when it comes (from a machine's
# fifth pass on), and the wait until the other machine has the turn (its caption says so).
pass() {
  local process=$1 window=$2 side=$3 turn=$4 quiz other otherSide
  click_and_settle "$window" 776 539 "$side's pass $turn" "${address_box[@]}" "${memo[@]}" || { failure; return 1; }
  if quiz=$(quiz_of "$process"); then
    click "$quiz" 556 380
    wait_until_gone "$quiz" "$side's quiz"
    settle "$window" "${address_box[@]}" "${memo[@]}"
  fi
  if [[ $side == blue ]]; then other=$redBattle otherSide=红; else other=$blueBattle otherSide=蓝; fi
  wait_until "turn $turn to reach the other side" caption_is "$other" "*该你${otherSide}方走棋*" || { failure; return 1; }
  settle "$other" "${address_box[@]}" "${memo[@]}"                # the replayed clicks animate
}

if [[ $mode == real-port ]]; then
  pass $blue "$blueBattle" blue 1
  pass $red "$redBattle" red 1
  echo "one pass each way on port 2080"
  exit 0
fi

# The first pass brings each side's first unit onto its arsenal. Blue's then goes up the middle
# column to row 8, round the mountain on (5,7), and next to red's unit on (5,6), which it
# attacks; red's goes down to (5,6), where it waits, and strikes back.
pass $blue "$blueBattle" blue 1
stray_keys "after the first pass"
pass $red "$redBattle" red 1
for turn in 2 3 4 5 6; do
  act "$blueBattle" "blue selects its unit" 5 $((15 - turn))
  act "$blueBattle" "blue moves it up" 5 $((14 - turn))
  pass $blue "$blueBattle" blue $turn
  act "$redBattle" "red selects its unit" 5 $((turn - 1))
  act "$redBattle" "red moves it down" 5 $turn
  pass $red "$redBattle" red $turn
done
act "$blueBattle" "blue selects its unit" 5 8
act "$blueBattle" "blue moves it aside" 6 8
pass $blue "$blueBattle" blue 7
pass $red "$redBattle" red 7
act "$blueBattle" "blue selects its unit" 6 8
act "$blueBattle" "blue moves it next to red's" 6 7
act "$blueBattle" "blue attacks" 5 6
pass $blue "$blueBattle" blue 8
act "$redBattle" "red selects its unit" 5 6
act "$redBattle" "red strikes back" 6 7
pass $red "$redBattle" red 8
# Blue's machine replayed red's fight and shows both fighters' words in green, as a fight leaves
# them until the board is painted again; red's own pass has painted its board. A pass of blue's
# paints blue's board too, so that the two show the same.
pass $blue "$blueBattle" blue 9

for side in red blue; do
  window=$([[ $side == red ]] && echo "$redBattle" || echo "$blueBattle")
  "$grab" "$out/network-$side.png" "$window" > /dev/null
  echo "$side: caption $(xdotool getwindowname "$window")"
done
# The board above the strip (each machine's strip shows its own gold), without the memo.
differing=$("$grab" --compare "$out/network-red.png" "$out/network-blue.png" 0 0 800 527 "${memo[@]}")
echo "board pixels that differ between the two machines: $differing"
(( differing == 0 )) || { "$grab" --compare "$out/network-red.png" "$out/network-blue.png" 0 0 800 527 "${memo[@]}" \
  --difference "$out/network-difference.png" > /dev/null; echo "the two machines show different boards: $out/network-difference.png"; exit 1; }
looks_like network-blue "$blueBattle" "${address_box[@]}" "${memo[@]}"
