# What the desktop test scripts share, sourced after `set -euo pipefail`: a
# scratch folder `work`, the program (`program`, its pid) and any server
# (`server`) stopped at exit, failing with the program's standard error, and
# finding a window by its exact title.
work=$(mktemp -d)
program=""
server=""
cleanup() {
  [ -n "$program" ] && kill -KILL "$program" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/stderr" ] && sed 's/^/  parlomat: /' "$work/stderr" >&2
  exit 1
}
# A window by its exact title, waiting up to five seconds for it.
window() { timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
