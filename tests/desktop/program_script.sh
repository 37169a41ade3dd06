# What the scripts that drive the program (on Linux, and under wine) share,
# sourced after `set -euo pipefail`: a scratch folder `work`, the program
# (`program`, its pid) and any server (`server`) stopped at exit, failing
# with the program's standard error, steps named, a window found by its exact
# title or seen gone, and the checks of how the program ended.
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
step() { echo "-- $*"; }
# A window by its exact title, waiting up to ten seconds for it.
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
# Succeeds once no window has the exact title, failing after five seconds.
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# Expects the program gone within LIMIT seconds, with status 1.
#   expectEnded WHAT LIMIT
expectEnded() {
  local what=$1 limit=$2 status=0
  for _ in $(seq $((limit * 10))); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && fail "$what: still running after $limit s"
  wait "$program" || status=$?
  program=""
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
}
# Expects FILE to hold the preferences bytes EXPECTED, as `od -t x1` spells
# them between single spaces.
#   expectPrefs WHAT FILE EXPECTED
expectPrefs() {
  local prefs
  prefs=$(od -A n -t x1 -v "$2" | tr -s ' \n' ' ')
  [ "$prefs" = "$3" ] || fail "$1: preferences file:$prefs, expected:$3"
}
