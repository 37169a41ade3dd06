#!/usr/bin/env bash
# The Windows programs under wine: WINDOWS_BUILD's GoogleTest suites through
# ctest, then every transcript case through parlomat-script.exe, driven by
# LINUX_BUILD's script_cases_test (built if missing), and parlomat-tool.exe.
# Then parlomat.exe itself on the X server (tests/windows/program_test.sh),
# its screenshots in WINDOWS_BUILD/../artifacts.
#   tests/windows/windows_test.sh WINDOWS_BUILD [LINUX_BUILD]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
windows_build=$(realpath "$1")
linux_build=$(realpath -m "${2:-$root/build/normal}")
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

echo "== parlomat-tool.exe under wine"
"$here/tool_test.sh" "$windows_build/src/tool/parlomat-tool.exe" "$root/tests/fixtures"

echo "== parlomat.exe under wine, driven with xdotool"
"$here/program_test.sh" "$windows_build/src/win32/parlomat.exe" "$linux_build/src/desktop" \
  "$(dirname "$windows_build")/artifacts"
