#!/usr/bin/env bash
# Every include of the project's own headers runs down the layers, never up or sideways:
#   windows -> vocabulary, network, shell -> battle -> platform
# with platform/qt (widgets) and network/tcp (sockets) for the windows alone, and platform/sound
# (Qt's multimedia library, the speech synthesizer) for the sound module the game loads, and
# vocabulary/anki (the zip, zstd and SQLite libraries) for the package module.
# Prints each include that climbs, with its file and line, and fails when there is one.
set -euo pipefail
top=$1
cd "$top"

# allowed FOLDER: the folders the files directly in FOLDER may include from.
allowed() {
  case $1 in
    platform) echo "platform" ;;
    platform/qt) echo "platform platform/qt" ;;
    platform/sound) echo "platform platform/sound" ;;
    battle) echo "battle platform" ;;
    vocabulary) echo "vocabulary battle platform" ;;
    vocabulary/anki) echo "vocabulary/anki vocabulary battle platform" ;;
    network) echo "network battle platform" ;;
    network/tcp) echo "network/tcp network battle platform platform/qt" ;;
    shell) echo "shell battle platform" ;;
    *) return 1 ;;
  esac
}

climbs=0
for folder in platform platform/qt platform/sound battle vocabulary vocabulary/anki network network/tcp shell; do
  read -r -a may <<<"$(allowed "$folder")"
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [[ -e $file ]] || continue
    while IFS=: read -r line included; do
      target=$(dirname "$included")
      ok=0
      for allowed_folder in "${may[@]}"; do [[ $target == "$allowed_folder" ]] && ok=1; done
      if ((ok == 0)); then
        echo "$file:$line includes $included, above or beside its layer"
        climbs=$((climbs + 1))
      fi
    done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
  done
done
if ((climbs > 0)); then
  echo "$climbs includes climb a layer"
  exit 1
fi
echo "every include follows the layers"
