# Shared by the whole-window tests: runs the calling script again inside an X server when
# there is none, prepares the screenshot folder, a private runtime folder and home, and finds the
# game's windows (window_now, wait_for_window below).
# Usage, first thing in a script:  source "$(dirname "$0")/common.sh" "$@"  (with SCREEN set)
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768}x24" "$0" "$@"
fi
out=${CIZHEN_SCREENSHOTS:-$(mktemp -d)}
mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
# A home of its own: the game starts as on its first run, and keeps its settings and its book
# of missed words away from the person running the tests.
export XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
# A failing step says which one it was.
set -E
trap 'echo "$0: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

# window_now [--pid PID] [--title TITLE] [--size WIDTHxHEIGHT]: the id of a window on screen now
# with exactly that title, of that process and of that size (each only when given); fails,
# printing nothing, when there is none. The battle window's caption changes with the turn, so
# it is found by its process and size.
window_now() {
  local pid="" pattern=. size="" id
  while (( $# > 0 )); do
    (( $# >= 2 )) || { echo "window_now: $1 needs a value" >&2; return 2; }
    case $1 in
      --pid) pid=$2 ;;
      --title) pattern="^$2\$" ;;
      --size) size=$2 ;;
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
# first or after WINDOW_WAIT_SECONDS (30 unless set), which leaves a slow machine time enough.
wait_for_window() {
  local pid="" i
  for (( i = 1; i < $#; ++i )); do
    [[ ${!i} != --pid ]] || { i=$((i + 1)); pid=${!i}; }
  done
  local deadline=$((SECONDS + ${WINDOW_WAIT_SECONDS:-30}))
  while true; do
    window_now "$@" && return 0
    if [[ -n "$pid" ]] && ! kill -0 "$pid" 2>/dev/null; then
      echo "the game exited early (process $pid)" >&2
      return 1
    fi
    (( SECONDS < deadline )) || break
    sleep 0.1
  done
  echo "no window $* within ${WINDOW_WAIT_SECONDS:-30} s" >&2
  return 1
}

# click WINDOW X Y [PAUSE]: a click in the window, if it is still there, then a pause.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1 2>/dev/null || true; sleep "${4:-0.3}"; }

# start_game SEED: the game started in a folder of its own with that seed; $pid is its process,
# ended when the script ends.
start_game() {
  cd "$(mktemp -d)"
  "$game" --seed "$1" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT
}

# import_words START-WINDOW FILE: File → 选新单词 → 新的单词, the file typed into the dialog; the
# word-list window is screenshot and closed again.
import_words() {
  click "$1" 20 10 0.5 && xdotool key Down Return && sleep 0.5        # File → 选新单词
  local wordlist
  wordlist=$(wait_for_window --pid "$pid" --title 'WD词阵对弈' --size 763x432)
  click "$wordlist" 541 36 1                                           # 新的单词: the file dialog
  xdotool type --delay 20 "$2"
  xdotool key Return
  sleep 1
  "$grab" "$out/word-list.png" "$wordlist" > /dev/null
  xdotool key Escape
  sleep 0.5
}

# is_showing WINDOW: the window is still on screen.
is_showing() { xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"; }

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
