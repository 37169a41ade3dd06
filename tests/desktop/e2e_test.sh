#!/usr/bin/env bash
# The desktop program end to end, on an X server and SDL's disk audio driver:
# type a name, say it, filter the list, use the options dialog, hide the
# logo, leave with Exit; then
# check the samples the device got, the preferences file and the exit status.
# Screenshots of both dialogs and of a message box go to ARTIFACTS.
#   e2e_test.sh BIN_DIR ARTIFACTS      (needs DISPLAY: run it with with_xvfb.sh)
set -euo pipefail
bin=$1
artifacts=$2
mkdir -p "$artifacts"
source "$(dirname "$0")/program_script.sh"
shot() { import -window root "$artifacts/$1.png"; }
# Waits until the program shows more than one window (its drop-down list).
popupShown() {
  for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l)" -ge 2 ] && return 0
    sleep 0.1
  done
  return 1
}
height() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'; }

step "recordings and settings"
"$bin/make_recordings" "$work" Abbe Copernicus Tycho "Mare Imbrium" "Rima Hadley" Welcome
# Settings of a previous run: said once, one second apart, logo shown.
mkdir -p "$work/config/Zeror Parlomat"
printf '\x01\0\0\0\x15\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\x01\0\0\0\0\0\x80\x3f\x0c\0\0\0' \
  > "$work/config/Zeror Parlomat/User Prefs"

step "start"
cd "$work"
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$bin/parlomat" -platform offscreen >"$work/stdout" 2>"$work/stderr" &
program=$!
main=$(window "Zeror Parlomat")
# (Had the arguments reached Qt, the window would be off screen.)
[ -n "$main" ] || fail "the main dialog did not appear"
xdotool windowfocus --sync "$main"
sleep 0.3
shot main-dialog

step "a typed name that is no recording: the message box"
xdotool type --delay 20 "Tyc"
xdotool key Return
box=$(window "Error")
[ -n "$box" ] || fail "no message box for a name that is not there"
xdotool windowfocus --sync "$box"
sleep 0.2
shot message-box
xdotool key Return
gone "Error" || fail "the message box stayed"

step "a typed name, said with Enter"
xdotool windowfocus --sync "$main"
xdotool key ctrl+a
xdotool type --delay 20 "Tycho"
xdotool key Return

step "the filter: Seas, then Say"
xdotool mousemove --window "$main" 180 26 click 1
popupShown || fail "the filter's list did not open"
xdotool key Down Down Down Return
xdotool mousemove --window "$main" 341 66 click 1

step "options: a change left with Escape is dropped, one left with Enter is kept"
xdotool mousemove --window "$main" 341 182 click 1
options=$(window "Pronouncing Options")
[ -n "$options" ] || fail "the options dialog did not appear"
xdotool windowfocus --sync "$options"
sleep 0.2
shot options-dialog
xdotool key Tab ctrl+a
xdotool type "5"
xdotool key Escape
gone "Pronouncing Options" || fail "Escape left the options dialog open"
xdotool mousemove --window "$main" 341 182 click 1
options=$(window "Pronouncing Options")
[ -n "$options" ] || fail "the options dialog did not open again"
xdotool windowfocus --sync "$options"
# The options open in their first field; the pause is the next.
xdotool key Tab ctrl+a
xdotool type "2"
xdotool key Return
gone "Pronouncing Options" || fail "Enter left the options dialog open"

step "Hide Logo takes the logo strip away"
before=$(height "$main")
xdotool mousemove --window "$main" 360 287 click 1
for _ in $(seq 30); do
  after=$(height "$main")
  [ "$after" -ne "$before" ] && break
  sleep 0.1
done
[ "$after" -eq $((before - 166)) ] || fail "height $before became $after, not $((before - 166))"
shot main-dialog-without-logo

step "leave with Exit"
xdotool mousemove --window "$main" 341 260 click 1
expectEnded "Exit" 10

step "what was played, in order"
"$bin/find_samples" "$work/capture.raw" "$work/plain/Welcome.wav" "$work/plain/Tycho.wav" \
  "$work/plain/Mare Imbrium.wav" || fail "the device did not get the recordings' samples"
if "$bin/find_samples" "$work/capture.raw" "$work/plain/Abbe.wav" >/dev/null 2>&1; then
  fail "a recording nobody asked for was played"
fi

step "the settings kept"
expectPrefs "Exit" "$work/config/Zeror Parlomat/User Prefs" \
  " 01 00 00 00 15 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40 0c 00 00 00 "
grep -q "cannot play" "$work/stderr" && fail "a sound could not be played"
echo "PASS: the desktop program end to end"
