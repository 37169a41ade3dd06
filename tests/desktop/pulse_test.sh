#!/usr/bin/env bash
# The sound's real road: the program plays its welcome recording through a
# PulseAudio server of the test's own, into a null sink whose monitor parec
# records; the recording's samples must come out of it.
#   pulse_test.sh BIN_DIR      (needs DISPLAY: run it with with_xvfb.sh)
set -euo pipefail
bin=$1
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in pulseaudio parec parlomat; do
    [ -s "$work/$log.log" ] && sed "s/^/  $log: /" "$work/$log.log" | tail -n 15 >&2
  done
  exit 1
}

"$bin/make_recordings" "$work" --seconds 1.0 Welcome Abbe
export HOME="$work" XDG_RUNTIME_DIR="$work/run" PULSE_SERVER="unix:$work/pulse.sock"
mkdir -m 700 "$work/run"

# Same format as the recordings, so that nothing is resampled on the way.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
  --log-target=stderr \
  -L "module-null-sink sink_name=parlomat_null rate=22050 channels=1 format=s16le" \
  -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
  >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || fail "the sound server did not start"

parec -d parlomat_null.monitor --raw --format=s16le --rate=22050 --channels=1 \
  >"$work/capture.raw" 2>"$work/parec.log" &
pids+=($!)
for _ in $(seq 100); do [ -n "$(pactl list short source-outputs)" ] && break; sleep 0.05; done
[ -n "$(pactl list short source-outputs)" ] || fail "the recorder did not connect"

cd "$work"
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=pulseaudio \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$bin/parlomat" >/dev/null 2>"$work/parlomat.log" &
program=$!
pids+=($program)
main=$(timeout 5 xdotool search --sync --onlyvisible --name "^Zeror Parlomat\$" | head -n 1)
[ -n "$main" ] || fail "the main dialog did not appear"
# The welcome recording lasts a second; give it time to come out whole.
for _ in $(seq 40); do
  "$bin/find_samples" --most "$work/capture.raw" "$work/plain/Welcome.wav" >/dev/null && break
  sleep 0.1
done
xdotool windowfocus --sync "$main" key Escape
status=0
wait "$program" || status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
"$bin/find_samples" --most "$work/capture.raw" "$work/plain/Welcome.wav" ||
  fail "the welcome recording did not reach the sound server"
grep -q "cannot play" "$work/parlomat.log" && fail "the program found no audio device"
echo "PASS: the welcome recording came through PulseAudio"
