#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/setup/install-deps.sh"
jobs=$(nproc)

run_suite() {
  local name=$1; shift
  local folder="$top/build/$name"
  echo "== $name build"
  cmake -S "$top" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$folder" -j "$jobs"
  (cd "$folder" && ctest --output-on-failure -j "$jobs")
}

run_suite normal
run_suite sanitized -DCIZHEN_SANITIZE=ON -DCIZHEN_BENCHMARKS=OFF
