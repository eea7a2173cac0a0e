# shellcheck shell=bash
# Shared by the whole-window tests: runs the calling script again inside an X server when
# there is none, prepares the screenshot folder, a private runtime folder and home, finds the
# game's windows (window_now, wait_for_window), waits for what the game shows (wait_until,
# settle) and compares windows with the reference pictures in tests/window/reference/
# (looks_like). Every wait polls for its condition and gives up after WINDOW_WAIT_SECONDS (30
# unless set), saying what it waited for.
# Usage, first thing in a script:  source "$(dirname "$0")/common.sh" "$@"  (with SCREEN set)
#
# Screens of higher density: with QT_SCALE_FACTOR set to a whole number, the game's windows are
# that many times larger on the screen (and so is the X server's screen, unless SCREEN is set).
# Clicks and window sizes are still given in the game's own logical pixels (click, window_now
# --size) and are multiplied here; rectangles left out of a comparison (--ignore) are in the
# screenshot's pixels, as address_box is. The reference pictures are then NAME@2x.png and so on.
#
# Reference pictures: looks_like NAME WINDOW compares the window, pixel for pixel, with
# reference/NAME.png, outside the rectangles given with --ignore. To make them again after a
# change of what a window shows, run the tests with CIZHEN_UPDATE_REFERENCES=1, e.g.
#   cd build/normal && CIZHEN_UPDATE_REFERENCES=1 ctest -L window
# The scripts then write the references instead of comparing; open every one that changed and
# check that it shows what it should before committing it.
zoom=${QT_SCALE_FACTOR:-1}
[[ $zoom =~ ^[1-9]$ ]] || { echo "common.sh: QT_SCALE_FACTOR must be a whole number from 1 to 9, not $zoom" >&2; exit 2; }
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 ${SCREEN:-$((1024 * zoom))x$((768 * zoom))}x24" "$0" "$@"
fi
references=$(cd "$(dirname "$0")" && pwd)/reference
out=${CIZHEN_SCREENSHOTS:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
# A home of its own: the game starts as on its first run, and keeps its settings and its book
# of missed words away from the person running the tests.
export XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
# No sound server, on any machine: the game says once that it has no sound device, the same
# words on every machine, and the tests stay silent.
export PULSE_SERVER=unix:/nonexistent
# Only the fonts of the packages in setup/debian-packages.txt, so that a machine with more
# fonts installed draws the windows as the reference pictures show them.
fonts=$(mktemp -d)
cat > "$fonts/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/wqy</dir>
  <dir>/usr/share/fonts/truetype/arphic</dir>
  <dir>/usr/share/fonts/truetype/arphic-gkai00mp</dir>
  <dir>/usr/share/fonts/truetype/arphic-gbsn00lp</dir>
  <dir>/usr/share/fonts/opentype/urw-base35</dir>
  <dir>/usr/share/fonts/type1/urw-base35</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$fonts/fonts.conf
wait_seconds=${WINDOW_WAIT_SECONDS:-30}
# The inside of the battle window's address box, where the caret blinks: left out of every
# comparison of the battle window.
address_box=(--ignore $((41 * zoom)) $((529 * zoom)) $((71 * zoom)) $((19 * zoom)))
# A failing step says which one it was, also inside $(...).
set -E
shopt -s inherit_errexit
trap 'echo "${BASH_SOURCE[0]##*/}: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

# wait_until WHAT COMMAND...: runs the command every tenth of a second until it succeeds; fails
# after the deadline, saying that it waited for WHAT.
wait_until() {
  local what=$1 deadline=$((SECONDS + wait_seconds))
  shift
  until "$@"; do
    if (( SECONDS >= deadline )); then
      echo "waited $wait_seconds s in vain for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

# window_now [--pid PID] [--title TITLE] [--size WIDTHxHEIGHT]: the id of a window on screen now
# with exactly that title, of that process and of that size (each only when given); fails,
# printing nothing, when there is none. The battle window's caption changes with the turn, so
# it is found by its process and size.
window_now() {
  local pid="" pattern=".*" size="" id
  while (( $# > 0 )); do
    (( $# >= 2 )) || { echo "window_now: $1 needs a value" >&2; return 2; }
    case $1 in
      --pid) pid=$2 ;;
      --title) pattern="^$2\$" ;;
      --size) size=$((${2%x*} * zoom))x$((${2#*x} * zoom)) ;;
      *) echo "window_now: unknown option $1" >&2; return 2 ;;
    esac
    shift 2
  done
  local search=(xdotool search --onlyvisible)
  # Without --all, xdotool would take a window of the process OR one with the title.
  [[ -z "$pid" ]] || search+=(--all --pid "$pid")
  # The pattern comes last: xdotool takes everything after it for a command of its own.
  for id in $("${search[@]}" --name "$pattern" 2>/dev/null || true); do
    if [[ -z "$size" || "$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ {print $2}')" == "$size" ]]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# wait_for_window [--pid PID] [--title TITLE] [--size WIDTHxHEIGHT]: polls window_now until such a
# window shows, and prints its id. Fails, saying why on standard error, when the process ends
# first or after the deadline.
wait_for_window() {
  local pid="" i
  for (( i = 1; i < $#; ++i )); do
    [[ ${!i} != --pid ]] || { i=$((i + 1)); pid=${!i}; }
  done
  local deadline=$((SECONDS + wait_seconds))
  while true; do
    window_now "$@" && return 0
    if [[ -n "$pid" ]] && ! kill -0 "$pid" 2>/dev/null; then
      echo "the game exited early (process $pid)" >&2
      return 1
    fi
    (( SECONDS < deadline )) || break
    sleep 0.1
  done
  echo "waited $wait_seconds s in vain for a window $*" >&2
  return 1
}

# is_showing WINDOW: the window is still on screen.
is_showing() { xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"; }
is_gone() { ! is_showing "$1"; }
# wait_until_gone WINDOW WHAT: polls until the window has left the screen.
wait_until_gone() { wait_until "$2 to close" is_gone "$1"; }

# click WINDOW X Y: a click in the window, if it is still there.
click() { xdotool mousemove --window "$1" $(($2 * zoom)) $(($3 * zoom)) click 1 2>/dev/null || true; }

# settle WINDOW [--ignore X Y W H]...: polls until the window has stopped changing (alike for
# 0.4 s outside the ignored rectangles; the game's longest pause inside a turn is 0.1 s): a
# fight's animation, the computer's turn or a repaint is over. A window that closes has settled
# too.
settle() {
  local window=$1 status=0
  shift
  "$grab" --settle "$window" --timeout "$wait_seconds" "$@" || status=$?
  (( status == 0 || status == 3 ))
}

# click_and_settle WINDOW X Y WHAT [--ignore X Y W H]...: a click that must change the window,
# such as selecting, moving or fighting with a unit, or "pass". Waits until the window has
# changed and then until it has settled, so that the next click is not made while the game is
# still busy (a click made then is dropped). WHAT names the click when nothing changes.
click_and_settle() {
  local window=$1 x=$2 y=$3 what=$4 status=0
  shift 4
  "$grab" "$out/before.png" "$window" > /dev/null
  click "$window" "$x" "$y"
  "$grab" --settle "$window" --changed-from "$out/before.png" --timeout "$wait_seconds" "$@" || status=$?
  rm -f "$out/before.png"
  (( status == 0 || status == 3 )) || { echo "  (after $what, a click at $x,$y)" >&2; return 1; }
}

# looks_like NAME WINDOW [--ignore X Y W H]...: polls until the window looks exactly as the
# reference picture reference/NAME.png outside the ignored rectangles (a caret, a clock), in two
# looks in a row, so that a window still being drawn is not taken for the finished one. After
# the deadline it fails, leaving in the screenshot folder what the window showed (NAME.png)
# and where it differs (NAME-difference.png: differing pixels magenta). With
# CIZHEN_UPDATE_REFERENCES=1 it waits for the window to settle and writes the reference instead.
looks_like() {
  local name=$1 window=$2
  shift 2
  (( zoom == 1 )) || name=$name@${zoom}x
  local reference=$references/$name.png actual=$out/$name.png
  if [[ ${CIZHEN_UPDATE_REFERENCES:-} == 1 ]]; then
    settle "$window" "$@"
    mkdir -p "$references"
    # Written aside and renamed: two tests may write the same reference at once.
    "$grab" "$reference.$$.png" "$window" > /dev/null
    mv "$reference.$$.png" "$reference"
    echo "wrote $reference; look at it before committing it"
    return 0
  fi
  [[ -f "$reference" ]] || { echo "no reference picture $reference (CIZHEN_UPDATE_REFERENCES=1 writes it)" >&2; return 1; }
  local deadline=$((SECONDS + wait_seconds)) matches=0 differing="(no picture)"
  while (( matches < 2 )); do
    if (( SECONDS >= deadline )); then
      "$grab" --compare "$reference" "$actual" "$@" --difference "$out/$name-difference.png" > /dev/null 2>&1 || true
      echo "the window does not look like $reference: $differing pixels differ after $wait_seconds s" >&2
      echo "  what it showed: $actual" >&2
      echo "  where it differs (magenta): $out/$name-difference.png" >&2
      return 1
    fi
    if "$grab" "$actual" "$window" > /dev/null 2>&1 &&
       differing=$("$grab" --compare "$reference" "$actual" "$@" 2>&1) && [[ $differing == 0 ]]; then
      matches=$((matches + 1))
    else
      matches=0
    fi
    (( matches == 2 )) || sleep 0.2
  done
  echo "$name: looks as $reference"
}

# start_game SEED: the game started in a folder of its own with that seed; $pid is its process,
# ended when the script ends.
start_game() {
  cd "$(mktemp -d)"
  "$game" --seed "$1" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; [[ -z ${wm_pid:-} ]] || kill $wm_pid 2>/dev/null || true' EXIT
}

# The File menu's size: its entries with their shortcuts and the 随带词表 submenu's arrow.
file_menu_size=181x180
# start_window_manager: openbox on the X server, as a desktop has one: windows get their frames,
# their places and the keyboard as the player meets them. Waits until it manages the screen;
# ended when the script ends (with the game, when start_game comes after it).
start_window_manager() {
  openbox --sm-disable > /dev/null 2>&1 &
  wm_pid=$!
  trap 'kill $wm_pid 2>/dev/null || true' EXIT
  wait_until "openbox to manage the screen" manages_the_screen
}
manages_the_screen() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# choose_from_file_menu WINDOW KEY...: opens the File menu of the start window and picks an item
# with the keys (Down Down Return: 新的游戏; Up Up Return: 学习进度; Up Return: Exit, the last
# item).
choose_from_file_menu() {
  local window=$1 menu
  shift
  wait_until "the File menu to open" open_file_menu "$window"
  menu=$(window_now --pid "$pid" --size "$file_menu_size")
  xdotool key "$@"
  wait_until_gone "$menu" "the File menu"
}
# open_file_menu WINDOW: a click on File, and a look for its menu during two seconds. A window
# that has only just appeared may not take the click yet; the caller then clicks again.
open_file_menu() {
  click "$1" 20 10
  wait_seconds=2 wait_for_window --pid "$pid" --size "$file_menu_size" > /dev/null 2>&1
}

# import_words START-WINDOW FILE: File → 选新单词 → 新的单词, the file typed into the dialog; the
# word-list window is compared with the reference word-list-NAME (NAME: the file's name without
# .txt) and closed again.
import_words() {
  choose_from_file_menu "$1" Down Return                              # 选新单词
  local wordlist dialog
  wordlist=$(wait_for_window --pid "$pid" --title 'WD词阵对弈' --size 763x432)
  click "$wordlist" 541 36                                            # 新的单词: the file dialog
  dialog=$(wait_for_window --pid "$pid" --title 打开)                 # Qt's dialog, in Chinese
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_until_gone "$dialog" "the file dialog"
  looks_like "word-list-$(basename "$2" .txt)" "$wordlist"
  xdotool key Escape
  wait_until_gone "$wordlist" "the word-list window"
}

# stays_open SECONDS WINDOW...: every window stays on screen for that long, looked at ten times
# a second; fails at the first look that misses one. A key that closes a window is seen as soon
# as the window goes, not after a guessed pause.
stays_open() {
  local looks=$(($1 * 10)) window
  shift
  for (( ; looks > 0; --looks )); do
    for window in "$@"; do is_showing "$window" || return 1; done
    sleep 0.1
  done
}
