#!/usr/bin/env bash
# parlomat.exe end to end under wine, on an X server, with ALSA writing every
# sample wine plays to a file: type a name that is not there (the message
# box), type one that is and press Enter, open the options and leave them
# with a new pause, leave the program with Escape; then check the samples
# played, the preferences file in the wine user's %APPDATA% and the exit
# status. Screenshots of both dialogs and the message box go to ARTIFACTS.
#   program_test.sh PARLOMAT_EXE LINUX_BIN_DIR ARTIFACTS
# (needs DISPLAY and a running wine prefix: windows_test.sh provides both)
set -euo pipefail
exe=$(realpath "$1")
bin=$(realpath "$2")
artifacts=$(realpath -m "$3")
mkdir -p "$artifacts"
source "$(dirname "$0")/../desktop/program_script.sh"
shot() { import -window root "$artifacts/$1.png"; }

step "recordings and settings"
"$bin/make_recordings" "$work" Abbe Copernicus Tycho "Mare Imbrium" Welcome > /dev/null
# Settings of a previous run: said once, one second apart, the welcome on.
prefs_dir="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Zeror Parlomat"
rm -rf "$prefs_dir"
mkdir -p "$prefs_dir"
printf '\x01\0\0\0\x15\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\x01\0\0\0\0\0\x80\x3f\x0c\0\0\0' \
  > "$prefs_dir/User Prefs"
# ALSA's default device appends every sample to a file (a plain file name
# would keep only the last play).
printf 'pcm.!default { type file; slave.pcm "null"; file "|cat >> %s/capture.raw"; format "raw" }\n' \
  "$work" > "$work/.asoundrc"

step "start"
cd "$work"
HOME="$work" wine "$exe" > "$work/stdout" 2> "$work/stderr" &
program=$!
main=$(window "Zeror Parlomat")
[ -n "$main" ] || fail "the main dialog did not appear"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 0.5
shot main-dialog

step "a typed name that is no recording: the message box"
xdotool type --delay 30 "Tyc"
xdotool key Return
box=$(window "Error")
[ -n "$box" ] || fail "no message box for a name that is not there"
sleep 0.3
shot message-box
xdotool key Return
gone "Error" || fail "the message box stayed"

step "a typed name, said with Enter"
xdotool windowfocus --sync "$main"
# (The system's edit field has no Ctrl+A.)
xdotool key End shift+Home BackSpace
xdotool type --delay 30 "Tycho"
xdotool key Return
sleep 1

step "options, and back with a pause of two seconds"
# "Options..." lies at 207, 105 (40 x 14) dialog units; MS Sans Serif 8 makes
# a dialog unit 1.5 x 1.625 pixels, and wine's own frame (no window manager)
# puts the client area 4 pixels in and 24 down.
xdotool mousemove --window "$main" $((4 + 227 * 3 / 2)) $((24 + 112 * 13 / 8)) click 1
options=$(window "Pronouncing Options")
[ -n "$options" ] || fail "the options dialog did not appear"
sleep 0.3
shot options-dialog
# The options open in their first field; the pause is the next.
xdotool key Tab End shift+Home
xdotool type "2"
xdotool key Return
gone "Pronouncing Options" || fail "Enter left the options dialog open"

step "leave with Escape"
xdotool windowfocus --sync "$main"
xdotool key Escape
expectEnded "Escape" 10

step "what was played, in order"
"$bin/find_samples" "$work/capture.raw" "$work/plain/Welcome.wav" "$work/plain/Tycho.wav" \
  || fail "the sound device did not get the recordings' samples"
if "$bin/find_samples" "$work/capture.raw" "$work/plain/Abbe.wav" > /dev/null 2>&1; then
  fail "a recording nobody asked for was played"
fi

step "the settings kept in %APPDATA%"
# Said once, two seconds apart now, the welcome still on.
expectPrefs "Escape" "$prefs_dir/User Prefs" \
  " 01 00 00 00 15 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 01 00 00 00 00 00 00 40 0c 00 00 00 "
echo "PASS: the Windows program end to end"
