#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb on the first free display)
# and stops the server afterwards:  with_xvfb.sh COMMAND [ARG...]
set -u
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do
  [ -s "$numberFile" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
number=$(head -n 1 "$numberFile")
rm -f "$numberFile"
if [ -z "$number" ]; then
  echo "with_xvfb: the X server did not start" >&2
  kill "$server" 2>/dev/null
  exit 1
fi
# A session bus as every desktop has, unless there is one: without it each
# program launches one through the X server, forking from a process whose
# other threads hold locks the child may need (under AddressSanitizer its
# allocator's), and may never show its window.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  DISPLAY=":$number" dbus-run-session -- "$@"
else
  DISPLAY=":$number" "$@"
fi
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
