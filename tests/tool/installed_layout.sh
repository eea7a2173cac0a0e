#!/usr/bin/env bash
# installed_layout.sh BUILD PACKAGE: cmake --install into a scratch prefix: the programs, the
# data, the menu entry, the software centre's metadata (valid for appstreamcli) and the icon land
# in their places, and the installed tool finds the sample word lists from anywhere and reads an
# Anki package (PACKAGE) through the installed package module.
set -euo pipefail
build=$1 package=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/cizhen bin/cizhen-tool share/applications/cizhen.desktop share/icons/hicolor/64x64/apps/cizhen.png \
            share/metainfo/org.cizhen.cizhen.metainfo.xml share/cizhen/help.txt share/cizhen/Bitmap624.bmp share/cizhen/newgame.wav share/cizhen/words/common-a.txt; do
  [[ -e "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
# The sound module, in the game's own folder under the library folder.
find "$prefix" -path '*/cizhen/libcizhen-sound.so' | grep -q . || { echo "missing after install: the sound module"; exit 1; }
find "$prefix" -path '*/cizhen/libcizhen-anki.so' | grep -q . || { echo "missing after install: the package module"; exit 1; }
grep -q '^Exec=cizhen$' "$prefix/share/applications/cizhen.desktop"
# The metadata as installed, with the menu entry it names beside it.
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.cizhen.cizhen.metainfo.xml"
grep -q '<launchable type="desktop-id">cizhen.desktop</launchable>' "$prefix/share/metainfo/org.cizhen.cizhen.metainfo.xml"
cd "$(mktemp -d)"
"$prefix/bin/cizhen-tool" simulate --games 2 --seed 5 | tail -n 1 | grep -q 'broken=0'
"$prefix/bin/cizhen" --help | grep -q -- '--seed <N>'
# The installed tool reads an Anki package through the installed package module.
"$prefix/bin/cizhen-tool" words "$package" | grep -q '^1  salt$' || { echo "the installed tool does not read $package"; exit 1; }
echo "installed layout ok"
