#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as .clang-format says, and names
# the files that are not. Fix them with: clang-format -i FILE...
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
cd "$top"
if ! command -v git >/dev/null 2>&1 || [[ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$top" ]]; then
  echo "check-format: not a git checkout (a tarball?), skipped"
  exit 0
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
differing=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || differing+=("$file")
done
if ((${#differing[@]} > 0)); then
  echo "check-format: ${#differing[@]} of ${#files[@]} files differ from .clang-format:"
  printf '  %s\n' "${differing[@]}"
  exit 1
fi
echo "check-format: all ${#files[@]} files follow .clang-format"
