#!/usr/bin/env bash
# cizhen-tool say writes what the game speaks: a 16-bit mono PCM WAV of a spoken word's length
# (0.2 to 3 seconds) that is not silent; a word with nothing to say and a bad call fail.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" say hello --wav "$work/hello.wav" > /dev/null
le32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
le16() { od -An -t u2 -j "$2" -N 2 "$1" | tr -d ' '; }
[[ $(head -c 4 "$work/hello.wav") == RIFF && $(dd if="$work/hello.wav" bs=1 skip=8 count=8 status=none) == "WAVEfmt " ]] ||
  { echo "not a WAV file"; exit 1; }
[[ $(le16 "$work/hello.wav" 20) == 1 && $(le16 "$work/hello.wav" 22) == 1 && $(le16 "$work/hello.wav" 34) == 16 ]] ||
  { echo "not 16-bit mono PCM"; exit 1; }
rate=$(le32 "$work/hello.wav" 24)
bytes=$(le32 "$work/hello.wav" 40)
# Tenths of a second, and the root mean square of the samples.
tenths=$((bytes * 10 / 2 / rate))
rms=$(od -An -v -t d2 -j 44 "$work/hello.wav" | awk '{ for (i = 1; i <= NF; ++i) { s += $i * $i; n++ } } END { printf "%d", sqrt(s / n) }')
echo "hello: ${tenths} tenths of a second at $rate Hz, RMS $rms"
(( tenths >= 2 && tenths <= 30 )) || { echo "hello lasts ${tenths} tenths of a second"; exit 1; }
(( rms > 300 )) || { echo "hello is silent (RMS $rms)"; exit 1; }

status=0
"$tool" say 123 --wav "$work/number.wav" 2> "$work/error.out" || status=$?
[[ $status -eq 1 && ! -e "$work/number.wav" ]] || { echo "a word without letters: status $status"; exit 1; }
status=0
"$tool" say hello 2> /dev/null || status=$?
[[ $status -eq 2 ]] || { echo "no --wav: status $status"; exit 1; }
echo "say command ok"
