#!/usr/bin/env bash
# loads_no_widgets.sh PROGRAM: fails when PROGRAM loads Qt's widgets, charts, network or
# multimedia library, directly or through another library. Run on the core test program it
# shows that the rules, the review record and the platform layer work with QtGui and QtSql
# alone. (Plugins loaded at run time, such as the SQLite driver, are not in ldd's list: a test
# in the program looks at what is mapped once the driver is loaded.)
set -euo pipefail
program=$1
libraries=$(ldd "$program")
# Without Qt in the list, ldd looked at something else than a Qt program and proves nothing.
grep -q 'libQt6Gui\.so' <<<"$libraries" || { echo "ldd lists no libQt6Gui for $program:"; echo "$libraries"; exit 1; }
if grep -E 'libQt6(Widgets|Network|Multimedia|Charts)' <<<"$libraries"; then
  echo "$program loads the libraries above, which the core must do without"
  exit 1
fi
echo "$program loads QtGui and no widgets, charts, sockets or sound:"
grep -o 'libQt6[A-Za-z]*' <<<"$libraries" | sort -u | tr '\n' ' '
echo
