#!/bin/sh
# parlomat-script as built for WebAssembly, run under node; the transcript
# test runs it in place of the Linux driver (PARLOMAT_SCRIPT_DRIVER).
here=$(dirname "$0")
exec node --no-experimental-fetch "${PARLOMAT_WEB_BUILD:-$here/../../build/web}/src/app/parlomat-script.js" "$@"
