#!/usr/bin/env bash
# cizhen-tool study on the review record the game keeps: a new learner's fifty words are the
# list's first fifty; a word missed on day D comes back first on D+1, a word known once waits
# until D+2 and is back by D+3; the scheduler's first values (S 2.3065 and 0.2120, then 10.9643
# after a second Good at D+2) in `show`; the same seed gives the same slots; the counts of the
# progress window; the book of missed words that learns; two processes answering at once lose
# no answer; a damaged record is set aside with a notice and a fresh one started.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
record=$XDG_DATA_HOME/cizhen/review-record.sqlite
book=$XDG_DATA_HOME/cizhen/missed-words.txt

# A list of 80 words, w1 to w80, each with its meaning.
list=$work/numbered.txt
{ echo "numbered"; for i in $(seq 80); do echo " w$i"; echo "n. m$i"; done; } > "$list"
study() { "$tool" study "$@"; }
fail() { echo "$*"; exit 1; }
line_of() { study show --list "$list" | grep -P "^$1\t"; }

study next --list "$list" --today 2025-03-01 > "$work/first.out"
diff -u <(for i in $(seq 50); do echo "w$i"; done) "$work/first.out"

study answer --list "$list" --word w3 --wrong --today 2025-03-01 > /dev/null
study answer --list "$list" --word w7 --right --today 2025-03-01 > /dev/null
[[ "$(line_of w3)" == $'w3\tS=0.2120\tD=6.4133\tdue=2025-03-02\treviews=1' ]] || fail "w3 after a miss: $(line_of w3)"
[[ "$(line_of w7)" == $'w7\tS=2.3065\tD=2.1181\tdue=2025-03-03\treviews=1' ]] || fail "w7 after a first Good: $(line_of w7)"
[[ "$(line_of w8)" == $'w8\tnew' ]] || fail "w8: $(line_of w8)"

study next --list "$list" --today 2025-03-02 > "$work/next-day.out"
[[ $(head -1 "$work/next-day.out") == w3 ]] || fail "the missed word is not first the next day"
! grep -qx w7 "$work/next-day.out" || fail "the known word came back the next day"
[[ $(wc -l < "$work/next-day.out") -eq 50 ]] || fail "not fifty words"
study next --list "$list" --today 2025-03-04 | grep -qx w7 || fail "the known word is not back by D+3"

study answer --list "$list" --word w7 --right --today 2025-03-03 > "$work/second.out"
[[ "$(cat "$work/second.out")" == $'w7\tS=10.9643\tD=2.1112\tdue=2025-03-14\treviews=2' ]] ||
  fail "w7 after a second Good at D+2: $(cat "$work/second.out")"

# The same record and seed give the same slots, a permutation of the choice.
study next --list "$list" --today 2025-03-02 --seed 7 > "$work/seeded.out"
cmp "$work/seeded.out" <(study next --list "$list" --today 2025-03-02 --seed 7)
! cmp -s "$work/seeded.out" "$work/next-day.out" || fail "the seed drew no slots"
diff <(sort "$work/seeded.out") <(sort "$work/next-day.out")

diff -u <(printf 'new=78\nlearning=2\nknown=0\ndue=1\n') <(study stats --list "$list" --today 2025-03-02)

# The book: a miss puts the word in; three right answers in a row take it out again.
grep -qx 9w3 "$book" || fail "the missed word is not in the book"
for day in 02 03; do study answer --list "$list" --word w3 --right --today 2025-03-$day > /dev/null; done
grep -qx 9w3 "$book" || fail "the word left the book after two right answers"
study answer --list "$list" --word w3 --right --today 2025-03-05 > /dev/null
! grep -qx 9w3 "$book" || fail "the word stayed in the book after three right answers in a row"

# Two processes answering at once, one word each and one word both: every answer is kept.
answer_loop() {
  local word=$1 i
  for i in $(seq 25); do
    study answer --list "$list" --word "$word" --right --today 2025-03-06 > /dev/null
    study answer --list "$list" --word w80 --wrong --today 2025-03-06 > /dev/null
  done
}
answer_loop w60 & first=$!
answer_loop w61 & second=$!
wait $first
wait $second
for word in w60 w61; do [[ "$(line_of $word)" == *$'\treviews=25' ]] || fail "$word: $(line_of $word)"; done
[[ "$(line_of w80)" == *$'\treviews=50' ]] || fail "answers to the shared word were lost: $(line_of w80)"

# Bad calls.
for bad in "next" "next --list" "answer --list $list --word w1" "answer --list $list --right" "show --list $list --seed 3" \
           "next --list $list --today 2025-13-01" "forget --list $list"; do
  status=0
  # shellcheck disable=SC2086
  study $bad > /dev/null 2>&1 || status=$?
  [[ $status -eq 2 ]] || fail "study $bad: status $status"
done
status=0
study answer --list "$list" --word nothere --right > /dev/null 2> "$work/error.out" || status=$?
[[ $status -eq 1 ]] && grep -q "nothere" "$work/error.out" || fail "a word not in the list: status $status"

# A damaged record: set aside as it was, with a notice, and a fresh one from then on.
printf 'these bytes are no database\n' > "$record"
rm -f "$record-wal" "$record-shm"
study show --list "$list" > "$work/fresh.out" 2> "$work/notice.out"
grep -q '已损坏' "$work/notice.out" || fail "no notice: $(cat "$work/notice.out")"
aside=$(ls "$record".damaged-*)
[[ "$(cat "$aside")" == "these bytes are no database" ]] || fail "the damaged record was not kept as it was"
[[ $(grep -c $'\tnew$' "$work/fresh.out") -eq 80 ]] || fail "the fresh record is not empty"
study show --list "$list" 2> "$work/again.out" > /dev/null
[[ ! -s "$work/again.out" ]] || fail "the fresh record was set aside too: $(cat "$work/again.out")"
echo "study command ok"
