#!/usr/bin/env bash
# The two Debian packages, as a user gets them: cpack builds them from the
# normal build, lintian finds no error, apt installs them, the menu entry's
# command starts the program in the demo library for a user with no library
# of their own, a demo name is said; purging them leaves nothing behind.
#   package_test.sh BUILD_DIR      (as root, or with sudo)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
packages=$build/packages
work=$(mktemp -d)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 -y -qq "$@"; }
purge() { apt purge zeror-parlomat zeror-parlomat-demo > /dev/null 2>&1 || true; }
trap 'purge; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

step "build the packages"
rm -rf "$packages"
cpack --config "$build/CPackConfig.cmake" -B "$packages" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
program_deb=$(ls "$packages"/zeror-parlomat_*.deb)
demo_deb=$(ls "$packages"/zeror-parlomat-demo_*.deb)
[ "$(dpkg-deb -f "$demo_deb" Architecture)" = all ] || fail "the demo is not architecture-independent"
demo_files=$(dpkg-deb -c "$demo_deb")
recordings=$(grep -c '/demo/.*\.QebA$' <<< "$demo_files" || true)
[ "$recordings" -eq 3985 ] || fail "the demo package holds $recordings recordings, not 3985 (1,999 and 1,986 slow)"
grep -q '/demo/Names\.tsv$' <<< "$demo_files" || fail "the demo package has no names file"
dpkg-deb -f "$program_deb" Depends | grep -q libqt6widgets6 || fail "no library dependencies found"
dpkg-deb -f "$program_deb" Depends | grep -q libsdl2-2.0-0 || fail "SDL2, loaded at run time, is not a dependency"
[ "$(dpkg-deb -f "$program_deb" Recommends)" = espeak-ng ] || fail "espeak-ng is not recommended"

step "lintian"
lintian --tag-display-limit 0 "$program_deb" "$demo_deb" > "$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian found errors"

step "install"
purge
apt install "$program_deb" "$demo_deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt could not install them"; }
dpkg-query -L zeror-parlomat zeror-parlomat-demo | sort -u > "$work/files"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.zeror.Parlomat.desktop)
[ -x "$exec_line" ] || fail "the menu entry's command \"$exec_line\" is not there"

step "start it from the menu entry's command, with no library of one's own"
mkdir -p "$work/home"
first=Copernicus
parlomat-tool decode "/usr/share/zeror-parlomat/demo/Audio/$first.QebA" "$work/$first.wav"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE="$work/sound.raw" "$root/tests/desktop/with_xvfb.sh" \
  "$root/tests/install/say_from_menu.sh" "$exec_line" "$first" "$packages/installed.png"
convert "$packages/installed.png" -type TrueColor -depth 8 "ppm:$work/screen.ppm"
convert "$root/src/logic/resources/images/logo.bmp" -type TrueColor -depth 8 "ppm:$work/logo.ppm"
python3 "$root/tests/run/find_picture.py" "$work/screen.ppm" "$work/logo.ppm" efefef > /dev/null ||
  fail "the screenshot does not show the main dialog"
"$build/src/desktop/find_samples" "$work/sound.raw" "$work/$first.wav" > /dev/null ||
  fail "the program did not say $first from the demo library"
[ -z "$(ls -A "$work/home/.local/share" 2>/dev/null)" ] || fail "the launcher made a library folder though the demo was there"

step "purge"
purge
if dpkg-query -W -f='${Status}\n' zeror-parlomat zeror-parlomat-demo 2>/dev/null | grep -q installed; then
  fail "still installed after the purge"
fi
left=0
while IFS= read -r path; do
  [ "$path" = /. ] && continue
  if [ -e "$path" ] && ! [ -d "$path" ]; then echo "left behind: $path" >&2; left=1; fi
done < "$work/files"
for folder in /usr/share/zeror-parlomat /usr/share/doc/zeror-parlomat /usr/share/doc/zeror-parlomat-demo; do
  [ -e "$folder" ] && { echo "left behind: $folder" >&2; left=1; }
done
[ "$left" -eq 0 ] || fail "the purge left files behind"
echo "PASS: the Debian packages"
