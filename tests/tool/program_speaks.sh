#!/usr/bin/env bash
# The program starts in a folder parlomat-tool built, lists its names (not
# the slow recordings' folder, nor the names file) and says a name from it.
# Usage: program_speaks.sh PARLOMAT_TOOL PARLOMAT_SCRIPT
set -euo pipefail
tool=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'Copernicus\nMare Imbrium\nMilankovič\n' > "$work/names.txt"
"$tool" build "$work/folder" --names "$work/names.txt" --welcome "Welcome." 2> "$work/build.log" ||
  { cat "$work/build.log"; exit 1; }
"$tool" check "$work/folder"

printf 'start\nshow list\nclick 1139\nkey escape\n' > "$work/script.txt"
# The program keeps its preferences under the XDG config home: keep them here.
XDG_CONFIG_HOME="$work/config" "$script" --dir "$work/folder" "$work/script.txt" \
  > "$work/transcript.txt" || true
cat "$work/transcript.txt"

fail() { echo "FAILED: $*"; exit 1; }
grep -q '^play "Datafiles/Welcome.QebA" nowait' "$work/transcript.txt" || fail "no welcome played"
[ -d "$work/folder/Audio/Slow" ] && [ -f "$work/folder/Names.tsv" ] || fail "no slow recordings or names file"
grep -q '^list 999: 3 rows' "$work/transcript.txt" || fail "the list is not the three names"
# Say speaks the selected row, the first of the sorted list.
grep -q '^play "Audio/Copernicus.QebA" wait' "$work/transcript.txt" || fail "no name played"
if grep -q -e '^alert' -e '^play-failed' -e '^no-recording' "$work/transcript.txt"; then fail "the program complained"; fi
echo "the program played a recording of the built folder"
