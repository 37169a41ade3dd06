#!/usr/bin/env bash
# parlomat-tool.exe under wine (the caller has started wine): a WAVE is
# enciphered as on Linux and deciphered back to the same bytes; a library
# built from WAVE files checks whole, a damaged recording in it is found;
# asked to speak, the tool says it cannot on Windows and makes nothing.
#   tool_test.sh TOOL_EXE FIXTURES
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
tool=$(realpath "$1")
fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
run() { wine "$tool" "$@" < /dev/null; }

echo "-- encode and decode"
cp "$fixtures/tone.wav" in.wav
run encode in.wav tone.QebA || fail "encode"
cmp tone.QebA "$fixtures/tone.QebA" || fail "encode differs from the Linux tool's"
run decode tone.QebA back.wav || fail "decode"
cmp back.wav in.wav || fail "decode does not give the WAVE back"

echo "-- build --from-wav, then check"
mkdir wavs
cp in.wav "wavs/Mare Nubium.wav"
cp in.wav wavs/Tycho.wav
run build library --from-wav wavs 2> built.txt || fail "build --from-wav: $(cat built.txt)"
grep -q "2 recordings made" built.txt || fail "build --from-wav: $(cat built.txt)"
run check library > checked.txt 2>&1 || fail "check of a whole library: $(cat checked.txt)"
recording=$(find library -name 'Tycho.QebA')
[ -n "$recording" ] || fail "no Tycho.QebA in $(find library)"
head -c 100 "$recording" > cut && mv cut "$recording"
if run check library > checked.txt 2>&1; then fail "a cut recording passed the check"; fi
grep -q "Tycho" checked.txt || fail "the check does not name the cut recording: $(cat checked.txt)"

echo "-- speech is Linux-only, and says so"
printf 'Tycho\n' > names.txt
for command in "build spoken --names names.txt" "phonemes Tycho"; do
  # shellcheck disable=SC2086
  if run $command > said.txt 2>&1; then fail "$command succeeded"; fi
  grep -q "espeak-ng, which the Windows build" said.txt || fail "$command: $(cat said.txt)"
done
[ ! -e spoken ] || fail "build --names made $(find spoken)"
echo "PASS: parlomat-tool.exe"
