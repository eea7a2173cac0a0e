#!/usr/bin/env bash
# cizhen-tool scenario: a fixture against its expected print, and a bad directive reported with
# its line number.
set -euo pipefail
tool=$1 fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" scenario "$fixtures/capture-and-fight.scn" > "$work/out" 2>/dev/null
diff -u "$fixtures/capture-and-fight.expected" "$work/out"

printf 'mode 0\nunit green 0 1 1\n' > "$work/bad.scn"
status=0
"$tool" scenario "$work/bad.scn" > /dev/null 2> "$work/err" || status=$?
[[ $status -eq 1 ]] || { echo "bad directive: exit status $status"; exit 1; }
grep -q 'line 2: a side is red or blue' "$work/err"
echo "scenario command ok"
