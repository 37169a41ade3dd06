#!/usr/bin/env bash
# parlomat-script.exe under wine, called as the Linux transcript test calls
# parlomat-script (--dir FOLDER SCRIPT, XDG_CONFIG_HOME set): that folder
# becomes the Windows user's %APPDATA%. Wine sets APPDATA from its own
# profile whatever the Unix environment says, so a batch file sets it.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
[ "$1" = --dir ] || { echo "usage: $0 --dir FOLDER SCRIPT" >&2; exit 2; }
batch="$(dirname "$3")/run-under-wine.bat"
printf '@set "APPDATA=%s"\r\n@"%s" --dir "%s" "%s"\r\n' "$(wine_path "$XDG_CONFIG_HOME")" \
  "$(wine_path "$PARLOMAT_WINDOWS_SCRIPT")" "$(wine_path "$2")" "$(wine_path "$3")" > "$batch"
# Every run prints at least its end; nothing at all means wine failed to
# start the process (seen now and then on a loaded machine): once more.
status=0
said=$(wine cmd /c "$(wine_path "$batch")") || status=$?
if [ -z "$said" ]; then
  status=0
  said=$(wine cmd /c "$(wine_path "$batch")") || status=$?
fi
printf '%s\n' "$said"
exit "$status"
