#!/bin/bash
# How fast the game's start window is up, against the least a Qt window with Chinese text
# needs: each program is started RUNS times (7 unless given), in turn, on a fresh X server of its
# own through xvfb-run (the offscreen platform skips the window system and would measure less),
# each time with a new empty HOME. Printed: the fastest time to the first drawn window and the
# smallest peak memory of each, and the game's figures as multiples of the yardstick's.
#
#   bench/startup.sh BUILD_FOLDER [RUNS]
set -euo pipefail

build=${1:?usage: bench/startup.sh BUILD_FOLDER [RUNS]}
runs=${2:-7}
bin=$build/bin
for program in cizhen cizhen-bench-minimal-window cizhen-bench-startup-run; do
  [[ -x $bin/$program ]] || { echo "startup.sh: no $bin/$program; build first" >&2; exit 2; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: "<ms> <peak kB>" on stdout.
measure() {
  local home
  home=$(mktemp -d "$scratch/home.XXXXXX")
  mkdir -m 0700 "$home/run"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u QT_QPA_PLATFORM \
    HOME="$home" XDG_RUNTIME_DIR="$home/run" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/cizhen-bench-startup-run" "$bin/$1" 2>/dev/null
}

for ((run = 1; run <= runs; ++run)); do
  measure cizhen-bench-minimal-window >>"$scratch/minimal"
  measure cizhen >>"$scratch/game"
done

awk -v runs="$runs" '
  FNR == 1 { file++ }
  file == 1 { if (FNR == 1 || $1 < minimalMs) minimalMs = $1; if (FNR == 1 || $2 < minimalKb) minimalKb = $2 }
  file == 2 { if (FNR == 1 || $1 < gameMs) gameMs = $1; if (FNR == 1 || $2 < gameKb) gameKb = $2 }
  END {
    printf "fastest of %d       first drawn window   peak memory\n", runs
    printf "minimal Qt window   %8.1f ms          %6.1f MB\n", minimalMs, minimalKb / 1024
    printf "cizhen              %8.1f ms          %6.1f MB\n", gameMs, gameKb / 1024
    printf "ratio               %8.2f             %6.2f\n", gameMs / minimalMs, gameKb / minimalKb
  }' "$scratch/minimal" "$scratch/game"
