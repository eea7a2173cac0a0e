#!/usr/bin/env bash
# starts_without_module_libraries.sh GAME MODULE KIND KEPT_OUT BROUGHT...: the game does not load
# the libraries matching the extended pattern KEPT_OUT when it starts, directly or through another
# library; the KIND module it loads at first use brings each of the libraries BROUGHT.
#   sound:   Qt's multimedia library and the speech synthesizer (and the sound server's client);
#   package: the zip library and SQLite, which Anki packages need (zstd comes with Qt's core).
set -euo pipefail
game=$1 module=$2 kind=$3 kept_out=$4
shift 4
libraries=$(ldd "$game")
grep -q 'libQt6Widgets\.so' <<<"$libraries" || { echo "ldd lists no libQt6Widgets for $game:"; echo "$libraries"; exit 1; }
if grep -E "$kept_out" <<<"$libraries"; then
  echo "$game loads the libraries above at start-up; they belong in the $kind module"
  exit 1
fi
module_libraries=$(ldd "$module")
for wanted in "$@"; do
  grep -q "$wanted" <<<"$module_libraries" || { echo "the $kind module does not bring $wanted:"; echo "$module_libraries"; exit 1; }
done
echo "$game starts without $kind libraries; $module brings them"
