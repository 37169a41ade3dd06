#!/usr/bin/env bash
# The Windows installer under wine: a silent install puts the program, the
# script driver, the tool, the README, the demo library with its
# pronunciation guide, the Start-menu entries and the uninstaller in place,
# listed with publisher, size and help; the installed script driver speaks
# from the demo and the installed tool finds it whole; a silent uninstall
# takes it all away.
#   installer_test.sh SETUP_EXE WINEPREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
source "$here/wine_env.sh"
wine_start "$(realpath -m "$2")"
trap wine_stop EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
drive=$WINEPREFIX/drive_c
install_dir="$drive/Program Files/Zeror Parlomat"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zeror Parlomat"
installed=("$install_dir/parlomat.exe" "$install_dir/parlomat-script.exe"
           "$install_dir/parlomat-tool.exe" "$install_dir/Uninstall.exe"
           "$install_dir/README.txt" "$install_dir/Demo/Datafiles/Welcome.QebA"
           "$install_dir/Demo/pronunciation-guide.html" "$install_dir/Demo/Names.tsv"
           "$install_dir/Demo/Audio/Slow/Copernicus.QebA" "$install_dir/data/moon-nomenclature.tsv"
           "$menu/Zeror Parlomat.lnk" "$menu/Pronunciation Guide.lnk"
           "$menu/Uninstall Zeror Parlomat.lnk")

echo "-- silent install"
wine "$setup" /S < /dev/null
for file in "${installed[@]}"; do [ -f "$file" ] || fail "not installed: $file"; done
recordings=$(find "$install_dir/Demo/Audio" -name '*.QebA' | wc -l)
[ "$recordings" -gt 1000 ] || fail "the demo library holds $recordings recordings"

echo "-- the list of programs: publisher, size, help"
entry=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zeror Parlomat' < /dev/null 2>&1 | tr -d '\r')
grep -q 'Publisher.*REG_SZ.*The Zeror Parlomat developers' <<< "$entry" || fail "no publisher: $entry"
grep -q 'HelpLink.*REG_SZ.*README.txt' <<< "$entry" || fail "no help link: $entry"
size=$(sed -n 's/.*EstimatedSize.*REG_DWORD *0x\([0-9a-f]*\).*/\1/p' <<< "$entry")
[ -n "$size" ] && [ $((16#$size)) -gt 1000 ] || fail "no size (KiB): $entry"

echo "-- the installed script driver speaks from the demo"
said=$(printf 'start\nkey escape\n' |
  wine "$install_dir/parlomat-script.exe" --dir "C:\\Program Files\\Zeror Parlomat\\Demo" 2>&1 || true)  # it ends with status 1
# The demo carries its names file: the learner's dialog, the name's saying.
grep -q '^dialog 131 open' <<< "$said" || fail "the demo did not open: $said"
grep -q '^text 1160 "[^"]*/[^"]*/"' <<< "$said" || fail "the demo's names file was not read: $said"

echo "-- the installed tool finds the demo library whole"
checked=$(wine "$install_dir/parlomat-tool.exe" check "C:\\Program Files\\Zeror Parlomat\\Demo" 2>&1) ||
  fail "check of the demo: $checked"

echo "-- silent uninstall"
# The uninstaller copies itself away and returns at once: wait for it.
wine "$install_dir/Uninstall.exe" /S < /dev/null
for _ in $(seq 100); do { [ -e "$install_dir" ] || [ -e "$menu" ]; } || break; sleep 0.1; done
[ ! -e "$install_dir" ] || fail "left behind: $(find "$install_dir" | head -5)"
[ ! -e "$menu" ] || fail "Start-menu entries left behind"
echo "PASS: the Windows installer"
