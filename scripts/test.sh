#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a normal build, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run; the whole-window
# tests run in the normal build only), and the fuzz targets (clang, libFuzzer) for a bounded
# time on their seed corpora. Prints the time of each stage at the end.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/setup/install-deps.sh"
jobs=$(nproc)

# The time each stage took, printed at the end.
stages=()
# timed NAME COMMAND...: runs the command and keeps how long it took.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  stages+=("$(printf '%-22s %4d s' "$name" $((SECONDS - start)))")
}

# run_suite NAME TARGET CTEST-ARGUMENTS -- CMAKE-ARGUMENTS...: configure, build TARGET, run its tests.
run_suite() {
  local name=$1 target=$2 tests=$3; shift 3
  local folder="$top/build/$name"
  echo "== $name build"
  # Warnings fail the build: the tree builds clean with g++ and clang, and should stay so.
  timed "$name: configure" cmake -S "$top" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCIZHEN_WERROR=ON "$@" >/dev/null
  timed "$name: build" cmake --build "$folder" --target "$target" -j "$jobs"
  # shellcheck disable=SC2086 # the test selection is several words
  timed "$name: tests" bash -c "cd '$folder' && ctest --output-on-failure -j '$jobs' $tests"
}

whole=$SECONDS
run_suite normal all ""
# The whole-window tests drive the real windows under Xvfb; they run in the normal build only,
# since the sanitizers add nothing there that the headless tests of the same code do not catch.
run_suite sanitized all "-LE window" -DCIZHEN_SANITIZE=ON -DCIZHEN_BENCHMARKS=OFF
run_suite fuzz fuzz-targets "" -DCMAKE_CXX_COMPILER=clang++ -DCIZHEN_FUZZ=ON \
  -DCIZHEN_TESTS=OFF -DCIZHEN_BENCHMARKS=OFF

echo "== time per stage ($jobs jobs)"
printf '%s\n' "${stages[@]}"
printf '%-22s %4d s\n' "all" $((SECONDS - whole))
