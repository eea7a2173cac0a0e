#!/usr/bin/env bash
# starts_without_sound.sh GAME MODULE: the game loads neither Qt's multimedia library nor the
# speech synthesizer when it starts, directly or through another library; the sound module it
# loads at its first sound brings both.
set -euo pipefail
game=$1 module=$2
libraries=$(ldd "$game")
grep -q 'libQt6Widgets\.so' <<<"$libraries" || { echo "ldd lists no libQt6Widgets for $game:"; echo "$libraries"; exit 1; }
if grep -E 'libQt6Multimedia|libflite|libpulse' <<<"$libraries"; then
  echo "$game loads the libraries above at start-up; they belong in the sound module"
  exit 1
fi
module_libraries=$(ldd "$module")
for wanted in libQt6Multimedia libflite; do
  grep -q "$wanted" <<<"$module_libraries" || { echo "the sound module does not bring $wanted:"; echo "$module_libraries"; exit 1; }
done
echo "$game starts without sound libraries; $module brings them"
