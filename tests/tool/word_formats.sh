#!/usr/bin/env bash
# word_formats.sh TOOL FIXTURES SHIPPED-LISTS: cizhen-tool words and convert on lists in other
# programs' formats. Each small fixture fills the table as expected; "convert" writes it as a
# GB2312 list that imports as the same table; the shipped lists, turned into a typing trainer's
# JSON dictionary and into a CSV, import word for word as the lists themselves; files that give
# no word are refused with a notice and print nothing.
set -euo pipefail
tool=$1 fixtures=$2 shipped=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# expect FILE EXPECTED [OPTIONS...]: the import's output is the expected one.
expect() {
  local file=$1 expected=$2
  shift 2
  "$tool" words "$@" "$fixtures/$file" > out.txt 2> err.txt
  diff -u "$fixtures/$expected" out.txt
}
expect kde-trainer.kvtml kde-trainer.table.expected
grep -q '有 1 个词的单词或释义里有 GB2312 以外的字' err.txt || { echo "no notice of the character outside GB2312:"; cat err.txt; exit 1; }
expect kde-trainer-v1.kvtml kde-trainer-v1.table.expected
expect typing-trainer.json typing-trainer.table.expected
expect spreadsheet.csv spreadsheet.table.expected
expect spreadsheet.tsv spreadsheet-tsv.table.expected
expect anki-export.tsv anki-export.hard.expected --hard
expect anki-deck.apkg anki-deck.table.expected
[[ ! -s err.txt ]] || { echo "the package printed on standard error:"; cat err.txt; exit 1; }
# The side files go beside the list: a copy here, so that none is written among the fixtures.
mkdir deck
cp "$fixtures/anki-deck.apkg" deck/
"$tool" words --start 0 --save deck/anki-deck.apkg > out.txt 2> err.txt
diff -u "$fixtures/anki-deck.list.expected" out.txt
[[ -s deck/ndanci.txt && -s deck/mdanci.txt && -s deck/manci.txt ]] || { echo "list mode with --save wrote no side files"; exit 1; }

# Converted, each list is GB2312 (iconv's GB2312 is strict) and imports as the list it came from.
for file in kde-trainer.kvtml kde-trainer-v1.kvtml typing-trainer.json spreadsheet.csv spreadsheet.tsv anki-export.tsv anki-deck.apkg; do
  "$tool" convert "$fixtures/$file" converted.txt 2> /dev/null
  iconv -f GB2312 -t UTF-8 converted.txt > /dev/null || { echo "$file: the converted list is not GB2312"; exit 1; }
  for options in "--start 1" "--start 0" "--start 2 --hard"; do
    # shellcheck disable=SC2086
    diff <("$tool" words $options "$fixtures/$file" 2> /dev/null) <("$tool" words $options converted.txt) > /dev/null ||
      { echo "$file $options: the converted list imports otherwise"; exit 1; }
  done
done
[[ $(head -n 1 converted.txt | iconv -f GB2312 -t UTF-8) == $'Kitchen::English\r' ]] || { echo "the package's title is not its deck's name"; exit 1; }

# The shipped lists as a typing trainer's dictionary (each meaning split at "；" into its "trans"
# list) and as a CSV with every field quoted and Anki's tag "marked" for a hard word.
to_json() {
  iconv -f GB18030 -t UTF-8 "$1" | tr -d '\r' | awk '
    function quoted(text) { gsub(/\\/, "\\\\", text); gsub(/"/, "\\\"", text); return "\"" text "\"" }
    NR == 1 { printf "[" ; next }
    NR % 2 == 0 { word = substr($0, 2); next }
    { count = split($0, parts, "；"); trans = ""
      for (i = 1; i <= count; ++i) trans = trans (i > 1 ? ", " : "") quoted(parts[i])
      printf "%s\n  {\"name\": %s, \"trans\": [%s], \"usphone\": \"\"}", (NR > 3 ? "," : ""), quoted(word), trans }
    END { print "\n]" }'
}
to_csv() {
  printf '\xef\xbb\xbfword,meaning,tags\r\n'
  iconv -f GB18030 -t UTF-8 "$1" | tr -d '\r' | awk '
    function quoted(text) { gsub(/"/, "\"\"", text); return "\"" text "\"" }
    NR == 1 { next }
    NR % 2 == 0 { hard = substr($0, 1, 1) == "9"; word = substr($0, 2); next }
    { printf "%s,%s,%s\r\n", quoted(word), quoted($0), hard ? "marked" : "" }'
}
# without_title: the import's output without the title line that list mode shows first.
without_title() { sed '2{/^0  /d}'; }
for list in primary junior senior cet4; do
  to_json "$shipped/$list.txt" > "$list.json"
  to_csv "$shipped/$list.txt" > "$list.csv"
  words=$(($(wc -l < "$shipped/$list.txt") / 2))
  (( words > 700 )) || { echo "$list.txt: only $words words"; exit 1; }
  for start in 1 2 51 $((words - 20)) $((words + 1)); do
    "$tool" words --start "$start" "$shipped/$list.txt" > own.out
    for format in json csv; do
      "$tool" words --start "$start" "$list.$format" > "$format.out"
      diff -u own.out "$format.out" > /dev/null || { echo "$list.$format --start $start imports otherwise:"; diff -u own.out "$format.out" | head; exit 1; }
    done
    "$tool" words --start "$start" --hard "$shipped/$list.txt" > own.out
    "$tool" words --start "$start" --hard "$list.csv" > csv.out
    diff -u own.out csv.out > /dev/null || { echo "$list.csv --start $start --hard imports otherwise"; exit 1; }
  done
  diff <("$tool" words --start 0 "$shipped/$list.txt" | without_title) <("$tool" words --start 0 "$list.json" | without_title) > /dev/null ||
    { echo "$list.json lists otherwise"; exit 1; }
done

# Files that give no word: a notice on standard error, nothing on standard output, status 1.
printf 'not a zip' > broken.apkg
printf 'word,meaning\ncat,\n,n. 猫\n' > empty.csv
printf '[{"name": "cat"' > cut.json
for file in broken.apkg empty.csv cut.json; do
  status=0
  "$tool" words "$file" > refused.out 2> refused.err || status=$?
  [[ $status -eq 1 && ! -s refused.out && -s refused.err ]] || { echo "$file: status $status"; cat refused.out refused.err; exit 1; }
  status=0
  "$tool" convert "$file" never.txt 2> refused.err || status=$?
  [[ $status -eq 1 && ! -e never.txt && -s refused.err ]] || { echo "convert $file: status $status"; exit 1; }
done
grep -q '没有可用的词' <("$tool" words empty.csv 2>&1 || true) || { echo "empty.csv: no notice that it has no word"; exit 1; }

# convert never writes through a link.
printf 'the player\x27s own text' > victim.txt
ln -s victim.txt link.txt
status=0
"$tool" convert "$fixtures/spreadsheet.csv" link.txt 2> link.err || status=$?
[[ $status -eq 1 && $(cat victim.txt) == "the player's own text" ]] || { echo "convert wrote through a link"; exit 1; }
status=0
"$tool" convert only-one-argument.csv 2> /dev/null || status=$?
[[ $status -eq 2 ]] || { echo "convert with one argument: status $status"; exit 1; }
echo "word formats ok"
