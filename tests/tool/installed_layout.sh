#!/usr/bin/env bash
# cmake --install into a scratch prefix: the programs, the data, the menu entry, the software
# centre's metadata (valid for appstreamcli) and the icon land in their places, and the
# installed tool finds the sample word lists from anywhere.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/cizhen bin/cizhen-tool share/applications/cizhen.desktop share/icons/hicolor/64x64/apps/cizhen.png \
            share/metainfo/org.cizhen.cizhen.metainfo.xml share/cizhen/help.txt share/cizhen/Bitmap624.bmp share/cizhen/newgame.wav share/cizhen/words/common-a.txt; do
  [[ -e "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
# The sound module, in the game's own folder under the library folder.
find "$prefix" -path '*/cizhen/libcizhen-sound.so' | grep -q . || { echo "missing after install: the sound module"; exit 1; }
grep -q '^Exec=cizhen$' "$prefix/share/applications/cizhen.desktop"
# The metadata as installed, with the menu entry it names beside it.
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.cizhen.cizhen.metainfo.xml"
grep -q '<launchable type="desktop-id">cizhen.desktop</launchable>' "$prefix/share/metainfo/org.cizhen.cizhen.metainfo.xml"
cd "$(mktemp -d)"
"$prefix/bin/cizhen-tool" simulate --games 2 --seed 5 | tail -n 1 | grep -q 'broken=0'
"$prefix/bin/cizhen" --help | grep -q -- '--seed <N>'
echo "installed layout ok"
