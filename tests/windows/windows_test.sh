#!/usr/bin/env bash
# The Windows programs under wine: WINDOWS_BUILD's GoogleTest suites through
# ctest, then every transcript case through parlomat-script.exe, driven by
# LINUX_BUILD's script_cases_test (built if missing), and parlomat-tool.exe.
# The dialogs' layout at four densities, then parlomat.exe itself on the X
# server (tests/windows/program_test.sh); screenshots in WINDOWS_BUILD/../artifacts.
#   tests/windows/windows_test.sh WINDOWS_BUILD [LINUX_BUILD]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
windows_build=$(realpath "$1")
linux_build=$(realpath -m "${2:-$root/build/normal}")
artifacts=$(dirname "$windows_build")/artifacts
source "$here/wine_env.sh"
# The dialogs need an X server (with none, DialogBoxParam fails).
display_file=$(mktemp)
Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp 8> "$display_file" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$display_file")
rm -f "$display_file"
wine_start "$(dirname "$windows_build")/wine"
trap 'wine_stop; [ -z "$xvfb_pid" ] || kill "$xvfb_pid"' EXIT

echo "== Windows unit tests under wine"
ctest --test-dir "$windows_build" --output-on-failure -j "$(nproc)"

echo "== the offset from UTC in zones east and west (wine takes the zone from TZ)"
for zone in Asia/Kolkata America/St_Johns; do
  offset=$(TZ=$zone date +%z)
  seconds=$(( ${offset:0:1}1 * (10#${offset:1:2} * 3600 + 10#${offset:3:2} * 60) ))
  if ! out=$(TZ=$zone PARLOMAT_EXPECTED_UTC_OFFSET=$seconds wine "$windows_build/src/win32/win32_test.exe" \
      --gtest_filter='Win32Clock.TheOffsetFromUtcIsTheZonesNow' < /dev/null 2>&1) || ! grep -q '^\[  PASSED  \] 1 test' <<< "$out"; then
    echo "$out"
    echo "FAIL: the offset from UTC in $zone"
    exit 1
  fi
  echo "$zone: $seconds s"
done

echo "== the dialogs' layout at 96, 120, 144 and 192 DPI (screenshots in $artifacts)"
# The density is the user's setting, read by each program as it starts.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f < /dev/null > /dev/null 2>&1
}
trap 'set_dpi 96; wine_stop; [ -z "$xvfb_pid" ] || kill "$xvfb_pid"' EXIT
mkdir -p "$artifacts"
for dpi in 96 120 144 192; do
  set_dpi "$dpi"
  if ! out=$(PARLOMAT_ARTIFACTS=$(wine_path "$artifacts") wine "$windows_build/src/win32/win32_test.exe" \
      --gtest_filter='Win32Layout.*:Win32PracticeLayout.*:Win32LearnerMapLayout.*' < /dev/null 2>&1); then
    echo "$out"
    echo "FAIL: the layout at $dpi DPI"
    exit 1
  fi
  echo "$dpi DPI: ${out##*$'\n'}"
done
set_dpi 96
for picture in "$artifacts"/*dpi.bmp; do
  convert "$picture" "${picture%.bmp}.png" && rm "$picture"
done

echo "== transcripts through parlomat-script.exe under wine"
helpers=("$linux_build/tests/script_cases_test" "$linux_build/src/desktop/make_recordings"
         "$linux_build/src/desktop/find_samples")
if ! ls "${helpers[@]}" > /dev/null 2>&1; then
  cmake -S "$root" -B "$linux_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build "$linux_build" -j "$(nproc)" --target script_cases_test make_recordings find_samples
fi
PARLOMAT_WINDOWS_SCRIPT="$windows_build/src/app/parlomat-script.exe" \
PARLOMAT_SCRIPT_DRIVER="$here/parlomat_script_wine.sh" PARLOMAT_SCRIPT_SYSTEM=windows \
  "$linux_build/tests/script_cases_test"

echo "== parlomat-script.exe in a library named in letters outside Windows-1252"
# The folder reaches the program as the command line's wide text, so it is
# entered and listed as on Linux (run straight from wine: a batch file would
# read it in the console's code page).
letters=$(mktemp -d)
"$linux_build/src/desktop/make_recordings" "$letters/Луна" Copernicus Kepler > /dev/null
printf 'start\nkey enter\nwait 3\nkey escape\n' > "$letters/script.txt"
expected=$(XDG_CONFIG_HOME="$letters/config" "$linux_build/src/app/parlomat-script" \
  --dir "$letters/Луна" "$letters/script.txt" || true)
# Both start from the settings' defaults.
rm -f "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Zeror Parlomat/User Prefs"
said=$(wine "$windows_build/src/app/parlomat-script.exe" --dir "$(wine_path "$letters/Луна")" \
  "$(wine_path "$letters/script.txt")" < /dev/null 2>&1 | tr -d '\r' || true)
rm -rf "$letters"
if [ "$said" != "$expected" ] || ! grep -q 'play "Audio/Copernicus.QebA"' <<< "$said"; then
  printf 'expected:\n%s\nsaid:\n%s\n' "$expected" "$said"
  echo "FAIL: the library in a folder named Луна"
  exit 1
fi

echo "== parlomat-tool.exe under wine"
"$here/tool_test.sh" "$windows_build/src/tool/parlomat-tool.exe" "$root/tests/fixtures"

echo "== parlomat.exe under wine, driven with xdotool"
"$here/program_test.sh" "$windows_build/src/win32/parlomat.exe" "$linux_build/src/desktop" "$artifacts"
