#!/usr/bin/env bash
# Ended from outside (SIGTERM, SIGHUP, SIGINT), the program ends as its Exit
# button ends it: the settings changed in this run are written and the exit
# status is 1. Tried with the program idle, with the options dialog and a
# message box open, and while a long recording is being said (the end does
# not wait for the recording); and when its display goes away, as at the end
# of a session.
#   end_signal_test.sh BIN_DIR      (needs DISPLAY: run it with with_xvfb.sh)
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/program_script.sh"
prefsFile="$work/config/Zeror Parlomat/User Prefs"
# Logo shown, said once, one second apart, twelve at a time.
startPrefs='\x01\0\0\0\x15\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\x01\0\0\0\0\0\x80\x3f\x0c\0\0\0'
# The same with the logo hidden (IntroSongOn 0).
hiddenLogo=" 01 00 00 00 15 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3f 0c 00 00 00 "

"$bin/make_recordings" "$work" --seconds 30 Copernicus >/dev/null
"$bin/make_recordings" "$work" --seconds 0.2 Abbe Welcome >/dev/null
cd "$work"

start() {
  mkdir -p "$work/config/Zeror Parlomat"
  printf "$startPrefs" >"$prefsFile"
  XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    "$bin/parlomat" >/dev/null 2>"$work/stderr" &
  program=$!
  main=$(window "Zeror Parlomat")
  [ -n "$main" ] || fail "the main dialog did not appear"
  xdotool windowfocus --sync "$main"
  # Hide the logo: a setting that only reaches the file when the program ends.
  xdotool mousemove --window "$main" 360 287 click 1
  # Back to the name's entry field.
  xdotool mousemove --window "$main" 60 66 click 1
  sleep 0.3
}

# Expects the program gone within `limit` seconds, with status 1 and the
# changed settings written.
expectEndedKeeping() {
  expectEnded "$1" "$2"
  expectPrefs "$1" "$prefsFile" "$hiddenLogo"
}

# Sends the signal and expects the program gone within `limit` seconds, with
# status 1 and the changed settings written.
endWith() {
  local signal=$1 limit=$2
  local started=$SECONDS
  kill "-$signal" "$program"
  expectEndedKeeping "$signal" "$limit"
  echo "-- $signal ended it in $((SECONDS - started)) s, settings kept"
}

start
endWith TERM 5

start
xdotool mousemove --window "$main" 341 182 click 1
options=$(window "Pronouncing Options")
[ -n "$options" ] || fail "the options dialog did not appear"
endWith HUP 5

start
xdotool type --delay 20 "Nowhere"
xdotool key Return
[ -n "$(window Error)" ] || fail "no message box for a name that is not there"
endWith INT 5

start
xdotool type --delay 20 "Copernicus"
xdotool key Return
sleep 1
endWith TERM 5

# A display of its own, taken away while the program runs.
numberFile="$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$numberFile" ] && break; sleep 0.05; done
[ -s "$numberFile" ] || fail "the second X server did not start"
DISPLAY=":$(head -n 1 "$numberFile")" start
kill "$server"
server=""
expectEndedKeeping "the display going away" 5
echo "-- the display went away, settings kept"
echo "PASS: ended from outside like Exit"
