# Sourced: a wine of our own for the Windows tests, fast and headless-safe.
#   wine_start PREFIX  makes the prefix once (fonts, unmanaged windows, ALSA
#                      sound) and starts a persistent wineserver for it
#   wine_stop          ends that wineserver
# Without the persistent server every wine run waits seconds for services.
wine_start() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export WINEARCH=win64
  if [ ! -f "$WINEPREFIX/.parlomat-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i < /dev/null > /dev/null 2>&1
    wineserver -w
    # Debian's wine does not find its own fonts: without them dialogs get a
    # stand-in font and the wrong sizes. The bitmap fonts too: only with
    # sserife.fon is "MS Sans Serif" 8 the 6 x 13 base units dialogs expect.
    cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
    # No window manager: wine draws the frames, keys reach the active window
    # and closing a modal window does not stall.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f < /dev/null > /dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f < /dev/null > /dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.parlomat-ready"
  fi
  wineserver -p < /dev/null > /dev/null 2>&1 || true  # one may run already
  wine cmd /c exit < /dev/null > /dev/null 2>&1
}

wine_stop() {
  wineserver -k > /dev/null 2>&1 || true
}

# The Windows spelling of a Unix path (wine's Z: drive).
wine_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}
