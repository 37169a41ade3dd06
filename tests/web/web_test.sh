#!/usr/bin/env bash
# The web build's tests (scripts/test runs this after the normal build, whose
# transcript test and tool it uses): the site built by scripts/build-web;
# every transcript case through the script driver built for WebAssembly,
# under node; the page in Debian's Chromium (tests/web/page_test.mjs,
# screenshots in build/web/artifacts); and `scripts/run --web` serving it.
# Usage: tests/web/web_test.sh NORMAL_BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
normal=${1:-build/normal}
source scripts/packages.sh
source tests/web/npm_modules.sh

scripts/build-web > /dev/null
web_npm_modules

# The learner's dialog alone on the back-end (tests/web/learner), on a site
# of its own beside the program's.
NODE_PATH=/usr/share/nodejs cmake --build build/web -j "$(nproc)" --target learner-page > /dev/null
learner=build/web/learner-site
rm -rf "$learner"
mkdir -p "$learner"
cp build/web/site/index.html build/web/site/style.css build/web/site/page.js build/web/site/logo.bmp \
  build/web/site/icon.png build/web/src/web/learner/parlomat.js build/web/src/web/learner/parlomat.wasm "$learner/"
: > "$learner/library.txt"

echo "-- every transcript, on the WebAssembly build under node"
PARLOMAT_SCRIPT_DRIVER=$PWD/tests/web/node_script_driver.sh \
  "$normal/tests/script_cases_test" --gtest_brief=1

echo "-- the page in Chromium"
PARLOMAT_TOOL=$normal/src/tool/parlomat-tool node --test tests/web/page_test.mjs > build/web/page_test.log 2>&1 ||
  { cat build/web/page_test.log; exit 1; }
grep -E '^# (pass|fail)' build/web/page_test.log

echo "-- scripts/run --web"
log=$(mktemp)
PARLOMAT_WEB_PORT=0 scripts/run --web > "$log" 2>&1 &
server=$!
trap 'kill $server 2> /dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do grep -q '^Zeror Parlomat: http://127.0.0.1:' "$log" && break; sleep 0.1; done
address=$(sed -n 's/^Zeror Parlomat: //p' "$log")
[ -n "$address" ] || { cat "$log"; echo "scripts/run --web printed no address" >&2; exit 1; }
python3 - "$address" <<'PY'
import sys, urllib.request
base = sys.argv[1]
for name, wanted in (("", "text/html"), ("parlomat.wasm", "application/wasm"), ("library.txt", "text/plain")):
    with urllib.request.urlopen(base + name) as response:
        kind = response.headers.get("Content-Type", "")
        assert kind.startswith(wanted), f"{name or 'the page'} is served as {kind}"
print(f"served at {base}: the page, its WebAssembly and the listing")
PY
