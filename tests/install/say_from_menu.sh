#!/usr/bin/env bash
# Starts COMMAND (the menu entry's), types NAME into the main dialog and
# says it with Enter, keeps a screenshot, and leaves with Escape: the
# program must show its dialog, not a message, and end with status 1.
#   say_from_menu.sh COMMAND NAME SCREENSHOT      (needs DISPLAY)
set -euo pipefail
"$1" > /dev/null 2>&1 &
program=$!
fail() { kill "$program" 2>/dev/null; echo "FAIL: $*" >&2; exit 1; }
main=$(timeout 10 xdotool search --sync --onlyvisible --name "^Zeror Parlomat\$" 2>/dev/null | head -n 1) || true
[ -n "$main" ] || fail "the main dialog did not appear"
xdotool windowfocus --sync "$main"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "$2"
xdotool key Return
sleep 2
import -window root "$3"
if xdotool search --onlyvisible --name "^(Error| Attention!  )\$" > /dev/null 2>&1; then
  fail "the program showed a message instead of saying $2"
fi
xdotool windowfocus --sync "$main"
xdotool key Escape
status=0
wait "$program" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, not 1" >&2; exit 1; }
