#!/usr/bin/env bash
# The dialogs as a screen reader reads them: the program runs on its own X
# server and D-Bus session with Qt's AT-SPI bridge on, and atspi_tree.py
# reads the tree of the main dialog, of the options dialog (opened with
# Alt+O) and of the main dialog while "Say Many" is pressed; then, with a
# names file beside Audio/ and the map shown, of the learner's dialog.
#   atspi_test.sh BIN_DIR   (needs DISPLAY and a D-Bus session: run it with
#                            with_xvfb.sh, which gives both)
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/program_script.sh"

"$bin/make_recordings" "$work" --seconds 0.2 Abbe Tycho "Mare Imbrium" >/dev/null
mkdir -p "$work/config/Zeror Parlomat"
# Logo hidden, each name once, seven seconds apart: a "Say Many" run stays on.
printf '\x01\0\0\0\x15\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\xe0\x40\x0c\0\0\0' \
  >"$work/config/Zeror Parlomat/User Prefs"
cd "$work"
start() {
  XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    "$bin/parlomat" >/dev/null 2>"$work/stderr" &
  program=$!
  main=$(window "Zeror Parlomat")
  [ -n "$main" ] || fail "the main dialog did not appear"
}
start
tree=/usr/bin/python3
"$tree" "$here/atspi_tree.py" main "Zeror Parlomat" || fail "the main dialog's tree"

xdotool windowfocus --sync "$main" key alt+o
[ -n "$(window "Pronouncing Options")" ] || fail "Alt+O did not open the options dialog"
"$tree" "$here/atspi_tree.py" options "Zeror Parlomat" || fail "the options dialog's tree"
xdotool key Escape

xdotool windowfocus --sync "$main"
xdotool key Tab Tab Tab space
"$tree" "$here/atspi_tree.py" saying "Zeror Parlomat" || fail "Say Many while pressed"
xdotool key Escape
wait "$program" || true
program=""

# The names file is read beside the folder's scan, while the windows start.
printf 'name\trecording\ttype\trespelling\tipa\tlatitude\tlongitude_east\tdiameter_km\n%s\n' \
  $'Abbe\tAbbe.QebA\tCrater\tAB-ee\t\xcb\x88\xc3\xa6bi\t-57.6\t174.9\t66' >"$work/Names.tsv"
printf 'Show Map=1\n' >"$work/config/Zeror Parlomat/Learning Prefs"
start
"$tree" "$here/atspi_tree.py" learner "Zeror Parlomat" || fail "the learner's dialog's tree"
xdotool windowfocus --sync "$main" key Escape
wait "$program" || true
program=""
echo "PASS: the accessible tree"
