#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game
# (for example --seed 7).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/setup/install-deps.sh"
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DCIZHEN_TESTS=OFF -DCIZHEN_BENCHMARKS=OFF >/dev/null
cmake --build "$top/build/release" --target cizhen -j "$(nproc)"
exec "$top/build/release/bin/cizhen" "$@"
