#!/usr/bin/env bash
# Derives the map's picture of the Moon, src/logic/map/moon_face.pgm, from the
# USGS / Clementine mosaic that Debian's stellarium-data package ships as
# textures/moon_4k.jpg (4096 x 2048). Run by a developer when the picture is
# to change; the build uses the committed file and never needs the package.
#
# The picture: binary PGM, 1024 x 512, 8-bit grey, equirectangular: longitude
# -180 at the left edge, 0 in the middle, east (positive) to the right, north
# at the top, each row 180/512 degrees of latitude. Grey levels stretched to
# the full range. The header is fixed, so the program reads the pixels as
# they are, with no decoder.
#
# Uses the installed package's file when there is one, else downloads the
# package (about 250 MB) into a temporary folder and takes the one file out
# of it without installing it. Needs ImageMagick (convert).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$(dirname "$here")/src/logic/map/moon_face.pgm"
texture=/usr/share/stellarium/textures/moon_4k.jpg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ ! -f "$texture" ]; then
  # As root, apt downloads as its own user, who must be able to write here.
  if [ "$(id -u)" = 0 ] && id _apt > /dev/null 2>&1; then chown _apt "$work"; fi
  (cd "$work" && apt-get download stellarium-data)
  dpkg-deb --fsys-tarfile "$work"/stellarium-data_*.deb |
    tar -x -C "$work" ./usr/share/stellarium/textures/moon_4k.jpg
  texture="$work/usr/share/stellarium/textures/moon_4k.jpg"
fi
convert "$texture" -strip -colorspace Gray -filter Lanczos -resize '1024x512!' \
  -depth 8 -auto-level "pgm:$work/moon_face.pgm"
# The program expects exactly this header.
[ "$(head -c 15 "$work/moon_face.pgm")" = $'P5\n1024 512\n255' ] || {
  echo "derive_moon_map: unexpected PGM header" >&2
  exit 1
}
mv "$work/moon_face.pgm" "$out"
echo "wrote $out"
