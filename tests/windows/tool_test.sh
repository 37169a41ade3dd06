#!/usr/bin/env bash
# parlomat-tool.exe under wine (the caller has started wine): a WAVE is
# enciphered as on Linux and deciphered back to the same bytes; a write that
# fails says the system's reason; a library built from WAVE files checks
# whole, with its names file placed by the gazetteer and slow recordings
# refused once; a damaged recording in it is found; names are told in their
# own letters and in a folder past 260 characters; asked to speak, the tool
# says it cannot on Windows and makes nothing.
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

echo "-- a write that fails says why"
for target in NUL COM1.wav 'nowhere\out.wav'; do
  if run decode tone.QebA "$target" > said.txt 2>&1; then fail "decode to $target succeeded"; fi
  grep -q "cannot write .*: " said.txt || fail "decode to $target: $(cat said.txt)"
  if grep -qi "success" said.txt; then fail "decode to $target: $(cat said.txt)"; fi
done

echo "-- build --from-wav, then check"
mkdir wavs
cp in.wav "wavs/Mare Nubium.wav"
cp in.wav wavs/Tycho.wav
run build library --from-wav wavs 2> built.txt || fail "build --from-wav: $(cat built.txt)"
grep -q "2 recordings made" built.txt || fail "build --from-wav: $(cat built.txt)"
[ "$(grep -c "slow recordings need SoundTouch, which the Windows build" built.txt)" = 1 ] ||
  fail "slow recordings are not refused once: $(cat built.txt)"
[ ! -e library/Audio/Slow ] || fail "build --from-wav made $(find library/Audio/Slow)"
printf 'Tycho\tTycho.QebA\tCrater\t\t\t-43.2958\t-11.2153\t85.2938\n' > want.txt
grep -qxF -f want.txt library/Names.tsv || fail "Tycho is not placed in the names file: $(cat library/Names.tsv)"
run check library > checked.txt 2>&1 || fail "check of a whole library: $(cat checked.txt)"
recording=$(find library -name 'Tycho.QebA')
[ -n "$recording" ] || fail "no Tycho.QebA in $(find library)"
head -c 100 "$recording" > cut && mv cut "$recording"
if run check library > checked.txt 2>&1; then fail "a cut recording passed the check"; fi
grep -q "Tycho" checked.txt || fail "the check does not name the cut recording: $(cat checked.txt)"

echo "-- names in their own letters"
mkdir -p letters/Audio
cp tone.QebA "letters/Audio/Ćapek.QebA"
cp tone.QebA "letters/Audio/Čapek.QebA"
run check letters > checked.txt 2>&1 || true
grep -qF 'Čapek.QebA: meets Ćapek.QebA in the spelling "Capek.QebA": the program lists it as "Capek (2)"' checked.txt ||
  fail "the meeting of Čapek and Ćapek is not told in their letters: $(cat checked.txt)"

echo "-- a folder past 260 characters"
long=$work/$(printf 'a%.0s' $(seq 120))/$(printf 'b%.0s' $(seq 120))/library
mkdir -p "$long/Audio"
cp tone.QebA "$long/Audio/Tycho.QebA"
windows_long=$(wine_path "$long")
[ ${#windows_long} -gt 260 ] || fail "the folder's path is only ${#windows_long} characters"
run check "$windows_long" > checked.txt 2>&1 || fail "check of a long path: $(cat checked.txt)"
grep -q "^1 recordings checked, 0 problems" checked.txt || fail "check of a long path: $(cat checked.txt)"
run decode "$windows_long\Audio\Tycho.QebA" long.wav || fail "decode from a long path"
run build "$windows_long" --from-wav wavs 2> built.txt || fail "build into a long path: $(cat built.txt)"
[ -f "$long/Names.tsv" ] || fail "no names file in the long path"

echo "-- speech is Linux-only, and says so"
printf 'Tycho\n' > names.txt
for command in "build spoken --names names.txt" "phonemes Tycho"; do
  # shellcheck disable=SC2086
  if run $command > said.txt 2>&1; then fail "$command succeeded"; fi
  grep -q "espeak-ng, which the Windows build" said.txt || fail "$command: $(cat said.txt)"
done
[ ! -e spoken ] || fail "build --names made $(find spoken)"
echo "PASS: parlomat-tool.exe"
