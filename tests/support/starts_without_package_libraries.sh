#!/usr/bin/env bash
# starts_without_package_libraries.sh GAME MODULE: the game loads neither the zip library nor
# SQLite, which Anki packages need, when it starts, directly or through another library; the
# package module it loads at the first package brings them. (zstd comes with Qt's core library.)
set -euo pipefail
game=$1 module=$2
libraries=$(ldd "$game")
grep -q 'libQt6Widgets\.so' <<<"$libraries" || { echo "ldd lists no libQt6Widgets for $game:"; echo "$libraries"; exit 1; }
if grep -E 'libquazip|libsqlite3' <<<"$libraries"; then
  echo "$game loads the libraries above at start-up; they belong in the package module"
  exit 1
fi
module_libraries=$(ldd "$module")
for wanted in libquazip libsqlite3; do
  grep -q "$wanted" <<<"$module_libraries" || { echo "the package module does not bring $wanted:"; echo "$module_libraries"; exit 1; }
done
echo "$game starts without package libraries; $module brings them"
