#!/usr/bin/env bash
# The computer's rules for a game that cannot end change nothing in the games that end anyway:
# 600 games over the three difficulties play exactly as recorded (same winner, same number of
# passes). And the game that once never ended (red packed in the bottom rows, blue's last town
# in a far corner) now ends.
set -euo pipefail
tool=$1 fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for difficulty in 1 2 3; do
  "$tool" simulate --games 200 --seed $((difficulty * 1000 + 1)) --difficulty "$difficulty" --passes 3000 2>/dev/null |
    grep '^game [0-9]' > "$work/difficulty$difficulty"
  diff -u "$fixtures/difficulty$difficulty.expected" "$work/difficulty$difficulty"
done

"$tool" simulate --games 1 --seed 6828 --difficulty 1 --passes 3000 2>/dev/null > "$work/stalemate"
grep -q '^game 1 seed=6828 winner=red ' "$work/stalemate" || { echo "seed 6828 did not end:"; cat "$work/stalemate"; exit 1; }
echo "simulate keeps its games; seed 6828 ends"
