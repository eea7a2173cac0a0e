#!/usr/bin/env bash
# The graded word lists that ship with the game, read by the game's own importer (cizhen-tool
# words, list mode): every word and meaning filled in, no word twice in one list or across the
# lists, every meaning led by a part of speech, hard words marked with 9, GB2312 throughout, and
# 5,000 distinct words or more in all. Words are compared as written: "May" the month and "may"
# the verb are two words (tests/data/ShippedWordListsTest.cpp allows only such twins).
set -euo pipefail
tool=$1 words=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
total=0
for list in "$@"; do
  file=$words/$list
  iconv -f GB2312 -t UTF-8 "$file" > /dev/null || { echo "$list: not GB2312"; exit 1; }
  "$tool" words --start 0 "$file" 2> /dev/null | sed -n '/^\[Memo1\]$/,/^\[Memo2\]$/p' | sed '1d;$d' > "$work/$list.lines"
  # Pairs from line 2 on: "N  word", then "N  meaning".
  awk -v list="$list" '
    NR == 1 { next }
    NR % 2 == 0 { number = $1; word = substr($0, length($1) + 3); next }
    {
      meaning = substr($0, length($1) + 3)
      if ($1 != number) { printf "%s: word %s has no meaning line\n", list, number; bad = 1 }
      if (word !~ /^[A-Za-z][a-z-]*$/) { printf "%s %s: the word \"%s\" is not a word\n", list, number, word; bad = 1 }
      if (meaning !~ /^(n|v|vt|vi|adj|adv|pron|num|conj|interj|prep|art)\. [^ ]/) {
        printf "%s %s: \"%s\" does not start with a part of speech\n", list, word, meaning; bad = 1
      }
      if (seen[word]++) { printf "%s: %s twice\n", list, word; bad = 1 }
      print word > "/dev/stderr"
    }
    END { exit bad }' "$work/$list.lines" 2>> "$work/all-words"
  count=$(( ($(wc -l < "$work/$list.lines") - 1) / 2 ))
  hard=$(grep -c '^9' "$file" || true)
  echo "$list: $count words, $hard hard"
  (( count >= 300 )) || { echo "$list: only $count words"; exit 1; }
  (( hard * 10 >= count && hard * 2 <= count )) || { echo "$list: $hard of $count words marked hard"; exit 1; }
  total=$((total + count))
done
distinct=$(sort -u "$work/all-words" | wc -l)
echo "$total words, $distinct distinct"
(( distinct == total )) || { echo "a word stands in two lists:"; sort "$work/all-words" | uniq -d | head; exit 1; }
(( distinct >= 5000 )) || { echo "only $distinct distinct words"; exit 1; }
echo "shipped word lists ok"
