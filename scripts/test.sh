#!/usr/bin/env bash
# Installs what is missing, checks the layout of the sources and the length of commit subjects,
# then builds and runs every test: a normal build, a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run; the whole-window tests run in the normal
# build only), and the fuzz targets (clang, libFuzzer) for a bounded time on their seed corpora.
# Prints the time of each stage at the end.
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

# The checks that failed; they do not stop the run, so a layout slip does not hide what the
# tests say, but the run fails at the end.
failed_checks=()
# check NAME SCRIPT: runs a quick check over the sources, timed, and notes a failure.
check() {
  local name=$1 start=$SECONDS status=0
  bash "$top/scripts/$2" || status=$?
  stages+=("$(printf '%-22s %4d s' "$name" $((SECONDS - start)))")
  if ((status != 0)); then failed_checks+=("$name"); fi
}

# run_suite NAME BUILD-TYPE TARGET CTEST-ARGUMENTS -- CMAKE-ARGUMENTS...: configure, build
# TARGET, run its tests.
run_suite() {
  local name=$1 type=$2 target=$3 tests=$4; shift 4
  local folder="$top/build/$name"
  echo "== $name build ($type)"
  # Warnings fail the build: the tree builds clean with g++ and clang in every build type, and
  # should stay so.
  timed "$name: configure" cmake -S "$top" -B "$folder" -DCMAKE_BUILD_TYPE="$type" -DCIZHEN_WERROR=ON "$@" >/dev/null
  timed "$name: build" cmake --build "$folder" --target "$target" -j "$jobs"
  # shellcheck disable=SC2086 # the test selection is several words
  timed "$name: tests" bash -c "cd '$folder' && ctest --output-on-failure -j '$jobs' $tests"
}

whole=$SECONDS
echo "== checks"
check "format" check-format.sh
check "commit subjects" check-commit-subjects.sh
# The normal build is a Release build, as play.sh and the install command make: its heavier
# inlining is where GCC finds warnings that the other build types miss, and the tests then
# check the program that players run. The code holds no assert, so nothing is lost by NDEBUG.
run_suite normal Release all ""
# The whole-window tests drive the real windows under Xvfb; they run in the normal build only,
# since the sanitizers add nothing there that the headless tests of the same code do not catch.
# The sanitized and fuzz builds keep their debug information for readable reports.
run_suite sanitized RelWithDebInfo all "-LE window" -DCIZHEN_SANITIZE=ON -DCIZHEN_BENCHMARKS=OFF
run_suite fuzz RelWithDebInfo fuzz-targets "" -DCMAKE_CXX_COMPILER=clang++ -DCIZHEN_FUZZ=ON \
  -DCIZHEN_TESTS=OFF -DCIZHEN_BENCHMARKS=OFF

echo "== time per stage ($jobs jobs)"
printf '%s\n' "${stages[@]}"
printf '%-22s %4d s\n' "all" $((SECONDS - whole))
if ((${#failed_checks[@]} > 0)); then
  echo "== failed checks: ${failed_checks[*]} (see their output at the start)"
  exit 1
fi
