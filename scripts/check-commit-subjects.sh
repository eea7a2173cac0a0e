#!/usr/bin/env bash
# Checks that the subject line of every commit since the rule began is at most 72 characters,
# so that one-line logs and mail subjects show it whole. The details go in the body.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
# The last commit not held to the rule (its subject is one character over); it and older
# subjects are left as they were written.
since=aca83be
limit=72
if ! command -v git >/dev/null 2>&1 || [[ "$(git -C "$top" rev-parse --show-toplevel 2>/dev/null)" != "$top" ]] ||
  ! git -C "$top" rev-parse --verify --quiet "$since^{commit}" >/dev/null 2>&1; then
  echo "check-commit-subjects: no git history back to $since here (a tarball?), skipped"
  exit 0
fi
# Characters, not bytes: a subject may hold Chinese.
export LC_ALL=C.UTF-8
long=0
while IFS=' ' read -r hash subject; do
  if ((${#subject} > limit)); then
    ((long == 0)) && echo "check-commit-subjects: subjects longer than $limit characters:"
    echo "  $hash ${subject} (${#subject})"
    long=$((long + 1))
  fi
done < <(git -C "$top" log "$since..HEAD" --format='%h %s')
((long == 0)) || exit 1
echo "check-commit-subjects: every subject since $since is at most $limit characters"
