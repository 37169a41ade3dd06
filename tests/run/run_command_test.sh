#!/usr/bin/env bash
# The README's run command on a machine with no display: it must end well,
# leave a screenshot that shows the main dialog, and a sound file that holds
# the samples of the name the program says first.
#   run_command_test.sh BUILD_DIR     (the normal build scripts/run uses)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY "$root/scripts/run" > "$work/run.log" 2>&1 ||
  { cat "$work/run.log"; fail "scripts/run ended with status $?"; }
out=$root/build/run
demo=$root/build/demo

# The dialog's logo, pixel for pixel, at the foot of the dialog's grey face.
convert "$out/screenshot.png" -type TrueColor -depth 8 "ppm:$work/screen.ppm"
convert "$root/src/logic/resources/images/logo.bmp" -type TrueColor -depth 8 "ppm:$work/logo.ppm"
at=$(python3 "$root/tests/run/find_picture.py" "$work/screen.ppm" "$work/logo.ppm" efefef) ||
  fail "the screenshot does not show the main dialog"
echo "the main dialog's logo is at $at"

# The name Say speaks first, as the program's headless run in the same
# library says it.
printf 'start\nclick 1139\nkey escape\n' |
  XDG_CONFIG_HOME="$work/config" "$build/src/app/parlomat-script" --dir "$demo" > "$work/transcript" || true
first=$(sed -n 's/^play "Audio\/\(.*\)\.QebA" wait.*/\1/p' "$work/transcript" | head -n 1)
[ -n "$first" ] || { cat "$work/transcript"; fail "the headless run said no name"; }
"$build/src/tool/parlomat-tool" decode "$demo/Audio/$first.QebA" "$work/first.wav"
"$build/src/desktop/find_samples" "$out/sound.raw" "$work/first.wav" > /dev/null ||
  fail "the sound file does not hold the samples of \"$first\""
echo "PASS: scripts/run without a display said \"$first\" and showed the main dialog"
