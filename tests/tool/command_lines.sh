#!/usr/bin/env bash
# The command lines of both programs: cizhen-tool --help names every command and a command
# prints only what it was asked for (no note from Qt about a runtime folder); cizhen takes Qt's
# own options (as a desktop or a session manager passes them) and --seed=N, answers --help and
# --version without a display, and refuses what it does not know.
set -euo pipefail
tool=$1 game=$2 fixtures=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" --help > "$work/help.out"
for command in words convert say scenario simulate study; do
  grep -q "^  $command " "$work/help.out" || { echo "cizhen-tool --help does not list $command"; exit 1; }
done
env -u XDG_RUNTIME_DIR "$tool" words "$fixtures/sample.txt" > /dev/null 2> "$work/stderr.out"
[[ ! -s "$work/stderr.out" ]] || { echo "cizhen-tool words printed on standard error:"; cat "$work/stderr.out"; exit 1; }

env -u DISPLAY QT_QPA_PLATFORM=xcb "$game" --help | grep -q -- '--seed <N>' || { echo "cizhen --help needs a display"; exit 1; }
[[ $("$game" --version) == "cizhen 1.0" ]] || { echo "cizhen --version: $("$game" --version)"; exit 1; }
status=0
QT_QPA_PLATFORM=offscreen "$game" --colour 2> "$work/error.out" || status=$?
[[ $status -eq 2 ]] && grep -q "colour" "$work/error.out" || { echo "an unknown option: status $status"; exit 1; }
# Started with Qt's options and --seed=7, the game runs until it is stopped (status 124 of
# timeout); refusing them would end it at once with status 2.
status=0
(cd "$work" && QT_QPA_PLATFORM=offscreen timeout 5 "$game" -platform offscreen -style fusion -session 1234_5 --seed=7 \
  > /dev/null 2>&1) || status=$?
[[ $status -eq 124 ]] || { echo "the game did not run with Qt's options: status $status"; exit 1; }
echo "command lines ok"
