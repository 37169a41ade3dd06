#!/usr/bin/env bash
# The Windows programs under wine: WINDOWS_BUILD's GoogleTest suites through
# ctest, then every transcript case through parlomat-script.exe, driven by
# LINUX_BUILD's script_cases_test (built if missing).
#   tests/windows/windows_test.sh WINDOWS_BUILD [LINUX_BUILD]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
windows_build=$(realpath "$1")
linux_build=$(realpath -m "${2:-$root/build/normal}")
source "$here/wine_env.sh"
wine_start "$(dirname "$windows_build")/wine"
trap wine_stop EXIT

echo "== Windows unit tests under wine"
ctest --test-dir "$windows_build" --output-on-failure -j "$(nproc)"

echo "== transcripts through parlomat-script.exe under wine"
if [ ! -x "$linux_build/tests/script_cases_test" ]; then
  cmake -S "$root" -B "$linux_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build "$linux_build" -j "$(nproc)" --target script_cases_test
fi
PARLOMAT_WINDOWS_SCRIPT="$windows_build/src/app/parlomat-script.exe" \
PARLOMAT_SCRIPT_DRIVER="$here/parlomat_script_wine.sh" PARLOMAT_SCRIPT_SYSTEM=windows \
  "$linux_build/tests/script_cases_test"
