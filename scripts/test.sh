#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a normal build, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run), and the fuzz
# targets (clang, libFuzzer) for a bounded time on their seed corpora.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/setup/install-deps.sh"
jobs=$(nproc)

# run_suite NAME TARGET CMAKE-ARGUMENTS...: configure, build TARGET, run its tests.
run_suite() {
  local name=$1 target=$2; shift 2
  local folder="$top/build/$name"
  echo "== $name build"
  # Warnings fail the build: the tree builds clean with g++ and clang, and should stay so.
  cmake -S "$top" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCIZHEN_WERROR=ON "$@" >/dev/null
  cmake --build "$folder" --target "$target" -j "$jobs"
  (cd "$folder" && ctest --output-on-failure -j "$jobs")
}

run_suite normal all
run_suite sanitized all -DCIZHEN_SANITIZE=ON -DCIZHEN_BENCHMARKS=OFF
run_suite fuzz fuzz-targets -DCMAKE_CXX_COMPILER=clang++ -DCIZHEN_FUZZ=ON \
  -DCIZHEN_TESTS=OFF -DCIZHEN_BENCHMARKS=OFF
