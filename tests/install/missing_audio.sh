#!/usr/bin/env bash
# Starts COMMAND with no recordings to find: the program must show "Missing
# Audio! Reinstall." in its " Attention!  " box and end with status 1 once it
# is dismissed.  missing_audio.sh COMMAND SCREENSHOT   (needs DISPLAY)
set -euo pipefail
"$1" > /dev/null 2>&1 &
program=$!
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^ Attention!  \$" 2>/dev/null | head -n 1) || true
if [ -z "$box" ]; then
  kill "$program" 2>/dev/null
  echo "FAIL: no \" Attention!  \" box" >&2
  exit 1
fi
import -window root "$2"
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
wait "$program" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, not 1" >&2; exit 1; }
