#!/usr/bin/env bash
# The desktop program under a window manager (openbox), on screens of
# 1280x1024 and 1920x1080 at scales 1, 1.5 and 2: the main dialog opens with
# its whole frame, title bar and close box, on the screen, and offers no
# maximizing. A screenshot of each goes to ARTIFACTS.
#   window_manager_test.sh BIN_DIR ARTIFACTS
set -euo pipefail
bin=$1
artifacts=$2
mkdir -p "$artifacts"
source "$(dirname "$0")/program_script.sh"
wm=""
stopScreen() {
  local pid
  for pid in $wm $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  wm=""
  server=""
}
trap 'stopScreen; cleanup' EXIT

"$bin/make_recordings" "$work" Abbe Copernicus Tycho > /dev/null
mkdir -p "$work/config/Zeror Parlomat"
cd "$work"
for screen in 1280x1024 1920x1080; do
  displayFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3> "$displayFile" > /dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -s "$displayFile" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n 1 "$displayFile")"
  rm -f "$displayFile"
  openbox > /dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  # (it names itself before it takes the first windows)
  sleep 0.5
  height=${screen#*x}
  width=${screen%x*}
  for scale in 1 1.5 2; do
    step "$screen at scale $scale"
    QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$bin/parlomat" > "$work/stdout" 2> "$work/stderr" &
    program=$!
    main=$(window "Zeror Parlomat" || true)
    [ -n "$main" ] || fail "the main dialog did not appear"
    # The frame's extents come once the window manager has framed it.
    extents=""
    for _ in $(seq 50); do
      extents=$(xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.*= //p" || true)
      [ -n "$extents" ] && break
      sleep 0.1
    done
    [ -n "$extents" ] || fail "no frame around the main dialog"
    sleep 0.3
    IFS=', ' read -r left right top bottom <<< "$extents"
    x=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$main" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')
    import -window root "$artifacts/window-manager-$screen-scale-${scale/./_}.png"
    echo "   frame $((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
    [ $((y - top)) -ge 0 ] && [ $((x - left)) -ge 0 ] || fail "the title bar is off the screen"
    [ $((x + w + right)) -le "$width" ] && [ $((y + h + bottom)) -le "$height" ] \
      || fail "the frame runs off the screen"
    if xprop -id "$main" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
      fail "the main dialog can be maximized"
    fi
    kill -TERM "$program"
    expectEnded "the end signal" 10
  done
  stopScreen
done
echo "PASS: the main dialog framed whole on the screen at every scale"
