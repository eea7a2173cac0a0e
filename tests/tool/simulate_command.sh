#!/usr/bin/env bash
# cizhen-tool simulate: the players that play to win play the same games again for the same
# seeds, practice matches are all decided by their last pass, the quiz options are taken and bad
# values refused, numbers out of range are refused, the summary
# line keeps its fields in their order, and a missing word list stops the run instead of
# playing games without words.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

summary='^games=[0-9]+ red=[0-9]+ blue=[0-9]+ unfinished=[0-9]+ passes=[0-9]+ broken=0 both=[0-9]+ games/s=[0-9]+$'

# The random player is the default, and naming it changes nothing.
"$tool" simulate --games 5 --seed 11 2>/dev/null > "$work/default"
"$tool" simulate --games 5 --seed 11 --player random 2>/dev/null > "$work/random"
diff <(grep '^game ' "$work/default") <(grep '^game ' "$work/random")
tail -n 1 "$work/default" | grep -Eq "$summary" || { echo "summary line:"; tail -n 1 "$work/default"; exit 1; }

# Each player that plays to win, answering through the real quiz, plays each seed the same way
# twice.
for player in tactical greedy forward defensive; do
  for right in 100 20; do
    "$tool" simulate --games 4 --seed 3 --player $player --quiz-right $right 2>/dev/null > "$work/first"
    "$tool" simulate --games 4 --seed 3 --player $player --quiz-right $right 2>/dev/null > "$work/second"
    diff <(grep '^game ' "$work/first") <(grep '^game ' "$work/second")
    [[ $(grep -c '^game ' "$work/first") -eq 4 ]] || { echo "$player: not 4 games"; exit 1; }
    tail -n 1 "$work/first" | grep -Eq "$summary" || { echo "$player summary line:"; tail -n 1 "$work/first"; exit 1; }
  done
done

# On the practice level every match is decided by its sixtieth pass, whoever plays blue.
for player in random tactical greedy forward defensive; do
  "$tool" simulate --games 20 --seed 7000 --difficulty 0 --player $player --quiz-right 80 2>/dev/null > "$work/practice"
  if grep '^game ' "$work/practice" | grep -Ev 'winner=(red|blue) passes=([1-5]?[0-9]|60)$'; then
    echo "$player: a practice match not decided by pass 60"
    exit 1
  fi
done
# Its default is to answer every question right.
"$tool" simulate --games 4 --seed 3 --player tactical 2>/dev/null > "$work/default-quiz"
"$tool" simulate --games 4 --seed 3 --player tactical --quiz-right 100 2>/dev/null > "$work/all-right"
diff <(grep '^game ' "$work/default-quiz") <(grep '^game ' "$work/all-right")

# The random player answers the quiz only when told to, and then in the more-questions mode too.
"$tool" simulate --games 3 --seed 11 --quiz-right 50 --more-questions 3 2>/dev/null | tail -n 1 | grep -Eq "$summary"

for bad in "--player clever" "--quiz-right 101" "--quiz-right -1" "--quiz-right x" "--more-questions -2" "--player"; do
  status=0
  "$tool" simulate --games 1 $bad > /dev/null 2> "$work/err" || status=$?
  [[ $status -eq 2 ]] || { echo "$bad: exit status $status"; exit 1; }
  grep -q '^usage: cizhen-tool simulate' "$work/err"
done

# Numbers out of their range are refused before any game, not wrapped round: 3000000000 games
# would overflow a 32-bit count and print negative totals.
for bad in "--games 3000000000" "--games 99999999999999999999" "--games 0" "--games -1" "--games 100000001" \
           "--games 1 --seed 4294967296" "--games 1 --seed -1" "--games 1 --passes 0" "--games 1 --passes 2147483648" \
           "--games 1 --difficulty 4" "--games 1 --more-questions 2147483648" "--games 1e3"; do
  status=0
  # shellcheck disable=SC2086
  "$tool" simulate $bad > "$work/out" 2> "$work/err" || status=$?
  [[ $status -eq 2 ]] || { echo "$bad: exit status $status"; exit 1; }
  grep -q '^usage: cizhen-tool simulate' "$work/err"
  [[ ! -s "$work/out" ]] || { echo "$bad: games were played"; exit 1; }
done

# No word list: a file that is not there, and a tool whose data folder has none.
status=0
"$tool" simulate --games 1 --words "$work/no-such-list.txt" > "$work/out" 2> "$work/err" || status=$?
[[ $status -eq 1 ]] || { echo "missing word file: exit status $status"; exit 1; }
grep -q 'no word list' "$work/err"
grep -q 'no-such-list.txt' "$work/err"
[[ ! -s "$work/out" ]] || { echo "games were played without words"; exit 1; }

mkdir -p "$work/bare/bin"
cp "$tool" "$work/bare/bin/"
status=0
"$work/bare/bin/$(basename "$tool")" simulate --games 1 > "$work/out" 2> "$work/err" || status=$?
[[ $status -eq 1 ]] || { echo "no data folder: exit status $status"; exit 1; }
grep -q 'no word list' "$work/err"
[[ ! -s "$work/out" ]] || { echo "games were played without words"; exit 1; }
echo "simulate command ok"
