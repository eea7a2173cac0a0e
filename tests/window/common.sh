# Shared by the whole-window tests: runs the calling script again inside an X server when
# there is none, and prepares the screenshot folder and a private runtime folder.
# Usage, first thing in a script:  source "$(dirname "$0")/common.sh" "$@"  (with SCREEN set)
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768}x24" "$0" "$@"
fi
out=${CIZHEN_SCREENSHOTS:-$(mktemp -d)}
mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
# A failing step says which one it was.
set -E
trap 'echo "$0: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
