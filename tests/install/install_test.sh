#!/usr/bin/env bash
# `cmake --install` of the program (no demo) into a prefix of its own: the
# files a desktop expects, valid; the programs' versions; the tool's data
# found from wherever the tree is moved; the launcher's choice of library.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

step "install"
cmake --install "$build" --prefix "$work/first" --component program > "$work/install.log"
# Moved after installing: everything must still be found from its own place.
mv "$work/first" "$work/prefix"
p=$work/prefix
id=org.zeror.Parlomat

step "the files"
for file in bin/parlomat bin/parlomat-tool bin/parlomat-script bin/zeror-parlomat \
    share/zeror-parlomat/pronunciations.tsv share/zeror-parlomat/moon-names.txt \
    share/zeror-parlomat/moon-nomenclature.tsv \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/parlomat.1.gz share/man/man1/parlomat-tool.1.gz \
    share/man/man1/parlomat-script.1.gz share/man/man1/zeror-parlomat.1.gz \
    share/doc/zeror-parlomat/copyright; do
  [ -f "$p/$file" ] || fail "$file is not installed"
done
for file in parlomat parlomat-tool parlomat-script zeror-parlomat; do
  [ -x "$p/bin/$file" ] || fail "bin/$file cannot be run"
done
for size in 16 24 32 48 64 128 256; do
  icon=$p/share/icons/hicolor/${size}x$size/apps/$id.png
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x$size" ] ||
    fail "no $size x $size PNG icon"
done
python3 -c 'import sys, xml.etree.ElementTree as t; sys.exit(t.parse(sys.argv[1]).getroot().tag != "{http://www.w3.org/2000/svg}svg")' \
  "$p/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG drawing"
desktop-file-validate "$p/share/applications/$id.desktop" | grep -v ': hint: ' && fail "the desktop entry is not valid"
appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" > "$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "the metainfo is not valid"; }
for page in "$p"/share/man/man1/*.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
exec_line=$(sed -n 's/^Exec=//p' "$p/share/applications/$id.desktop")
[ "$exec_line" = "$work/first/bin/zeror-parlomat" ] ||
  fail "the menu entry runs \"$exec_line\", not the installed launcher"
launcher=$p/bin/zeror-parlomat

step "versions"
for program in parlomat-tool parlomat-script; do
  said=$("$p/bin/$program" --version) || fail "$program --version failed"
  [[ "$said" =~ ^$program\ ${version//./\\.}(\.[0-9]+)?$ ]] ||
    fail "$program --version said \"$said\", not version $version"
done

step "the tool's data, found beside its own folder"
"$p/bin/parlomat-tool" phonemes > "$work/phonemes.log" 2>&1 ||
  { cat "$work/phonemes.log"; fail "the installed tool did not find its table"; }
mkdir "$work/alone"
cp "$p/bin/parlomat-tool" "$work/alone/"
if "$work/alone/parlomat-tool" phonemes > "$work/alone.log" 2>&1; then
  fail "a tool with no data folder said all was well"
fi
grep -q "share/zeror-parlomat/pronunciations.tsv" "$work/alone.log" ||
  fail "a tool with no data does not say where it looked: $(cat "$work/alone.log")"

step "the launcher's choice of library"
mv "$p/bin/parlomat" "$work/parlomat"
printf '#!/bin/sh\npwd\n' > "$p/bin/parlomat"
chmod +x "$p/bin/parlomat"
demo=$p/share/zeror-parlomat/demo
mkdir -p "$demo/Audio" "$work/xdg/zeror-parlomat/Audio" "$work/home/.local/share/zeror-parlomat/Audio" \
  "$work/bare/zeror-parlomat" "$work/nohome"
# XDG_DATA_HOME (empty: unset) | HOME | demo there | folder started in
cases=(
  "$work/xdg|$work/nohome|yes|$work/xdg/zeror-parlomat"
  "|$work/home|yes|$work/home/.local/share/zeror-parlomat"
  "$work/bare|$work/nohome|yes|$demo"
  "$work/bare|$work/nohome|no|$work/bare/zeror-parlomat"
  "|$work/nohome|no|$work/nohome/.local/share/zeror-parlomat"
)
for case in "${cases[@]}"; do
  IFS='|' read -r xdg home with_demo expected <<< "$case"
  [ "$with_demo" = yes ] && mkdir -p "$demo/Audio" || rm -rf "$demo"
  started=$(env -u XDG_DATA_HOME ${xdg:+XDG_DATA_HOME="$xdg"} HOME="$home" \
    "$launcher" 2> "$work/launcher.err") || fail "the launcher failed for $case"
  [ "$started" = "$expected" ] || fail "XDG_DATA_HOME=$xdg HOME=$home demo=$with_demo: started in $started, not $expected"
  if [ "$with_demo" = no ] && ! grep -q "parlomat-tool build" "$work/launcher.err"; then
    fail "with no library the launcher does not say how to make one"
  fi
done

step "no library at all: the program's own message"
mv "$work/parlomat" "$p/bin/parlomat"
rm -rf "$work/nohome"/.local
HOME=$work/nohome XDG_CONFIG_HOME=$work/config ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$here/../desktop/with_xvfb.sh" "$here/missing_audio.sh" "$launcher" "$work/missing.png"
echo "PASS: the installed tree"
