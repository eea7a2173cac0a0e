#!/usr/bin/env bash
# cizhen-tool words on a small GB2312 list with CRLF line ends: table mode, list mode with the
# side files beside the list, a side file imported again, and a file that cannot be opened; a
# short list in GB2312 and in UTF-8; files that are no word list; side files that are not
# regular files; Ctrl-Z at the end of a list.
set -euo pipefail
tool=$1 fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$tool" words --font-choice 2 "$fixtures/sample.txt" > table.out
diff -u "$fixtures/sample.table.expected" table.out
[[ ! -e ndanci.txt ]] || { echo "table mode wrote a side file"; exit 1; }

# The side files go beside the list, as the word-list window writes them, not into the current folder.
mkdir lists
cp "$fixtures/sample.txt" lists/
"$tool" words --start 0 --save lists/sample.txt > list.out
diff -u "$fixtures/sample.list.expected" list.out
for side in ndanci mdanci manci; do
  cmp "$fixtures/sample.$side.expected" "lists/$side.txt"
  [[ ! -e $side.txt ]] || { echo "$side.txt written into the current folder"; exit 1; }
done

# A side file imported again with save is the list being read: it is left whole, and the run says so.
cp lists/manci.txt manci.before
status=0
"$tool" words --start 0 --save lists/manci.txt > self.out 2> self.err || status=$?
[[ $status -eq 1 ]] || { echo "importing manci.txt with save: exit status $status"; exit 1; }
cmp manci.before lists/manci.txt || { echo "manci.txt was written over while it was read"; exit 1; }
grep -q '无法写入文件 manci.txt：它就是正在导入的词表' self.err || { echo "no notice:"; cat self.err; exit 1; }

status=0
"$tool" words missing.txt 2> error.out > /dev/null || status=$?
[[ $status -eq 1 ]] || { echo "missing file: exit status $status"; exit 1; }
grep -q '打开文件出错!' error.out

# 猫, 水 and 去 are each valid two-byte UTF-8 on their own: the GB2312 list must not be taken for UTF-8.
for encoding in gb2312 utf8; do
  "$tool" words "$fixtures/short-$encoding.txt" > short.out
  diff -u "$fixtures/short.table.expected" short.out
done

# Ctrl-Z ends the file: the byte after the last line end is no word.
{ cat "$fixtures/short-gb2312.txt"; printf '\x1a'; } > ctrl-z.txt
"$tool" words ctrl-z.txt > ctrl-z.out
diff -u "$fixtures/short.table.expected" ctrl-z.out

# A FIFO, an endless device and a folder are refused at once, in either mode.
mkfifo fifo.txt
mkdir folder.txt
for hostile in fifo.txt /dev/zero folder.txt; do
  for mode in "" "--start 0 --save"; do
    status=0
    # shellcheck disable=SC2086
    timeout 20 "$tool" words $mode "$hostile" > hostile.out 2> hostile.err || status=$?
    [[ $status -eq 1 ]] || { echo "$hostile $mode: exit status $status"; exit 1; }
    grep -q '不是普通文件' hostile.err || { echo "$hostile $mode:"; cat hostile.err; exit 1; }
    [[ ! -s hostile.out ]] || { echo "$hostile $mode: printed an import"; exit 1; }
  done
done

# Side files that are links or FIFOs are left as they are, and the run says so and fails.
mkdir -p list outside
cp "$fixtures/sample.txt" list/
printf 'the player\x27s own text' > outside/victim.txt
ln -s ../outside/victim.txt list/ndanci.txt
ln -s ../outside/created.txt list/mdanci.txt
mkfifo list/manci.txt
status=0
(cd list && timeout 20 "$tool" words --start 0 --save sample.txt > ../save.out 2> ../save.err) || status=$?
[[ $status -eq 1 ]] || { echo "side files not written: exit status $status"; exit 1; }
for side in ndanci mdanci manci; do
  grep -q "无法写入文件 $side.txt" save.err || { echo "no notice for $side.txt:"; cat save.err; exit 1; }
  grep -q "无法写入文件 $side.txt" save.out || { echo "no notice for $side.txt in the line list"; exit 1; }
done
[[ $(cat outside/victim.txt) == "the player's own text" ]] || { echo "a link's target was rewritten"; exit 1; }
[[ ! -e outside/created.txt ]] || { echo "a dangling link created a file outside the folder"; exit 1; }
[[ -p list/manci.txt && -L list/ndanci.txt && -L list/mdanci.txt ]] || { echo "a side file's place was replaced"; exit 1; }
echo "words command ok"
