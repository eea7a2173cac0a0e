#!/usr/bin/env bash
# cizhen-tool words on a small GB2312 list with CRLF line ends: table mode, list mode with the
# side files, and a file that cannot be opened.
set -euo pipefail
tool=$1 fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$tool" words --font-choice 2 "$fixtures/sample.txt" > table.out
diff -u "$fixtures/sample.table.expected" table.out
[[ ! -e ndanci.txt ]] || { echo "table mode wrote a side file"; exit 1; }

"$tool" words --start 0 --save "$fixtures/sample.txt" > list.out
diff -u "$fixtures/sample.list.expected" list.out
for side in ndanci mdanci manci; do
  cmp "$fixtures/sample.$side.expected" "$side.txt"
done

status=0
"$tool" words missing.txt 2> error.out > /dev/null || status=$?
[[ $status -eq 1 ]] || { echo "missing file: exit status $status"; exit 1; }
grep -q '打开文件出错!' error.out
echo "words command ok"
