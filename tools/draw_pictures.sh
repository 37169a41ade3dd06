#!/usr/bin/env bash
# Redraws the logo (also at twice the pixels, for dense screens) and the
# icon into src/logic/resources/images/, and the
# desktop icons at every size and as SVG into dist/icons/ (needs python3 and
# ImageMagick with the DejaVu fonts).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
images="$here/../src/logic/resources/images"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/draw_moon.py" 380 161 "$work/logo.ppm"
python3 "$here/draw_moon.py" 380 161 "$work/logo-2x.ppm" --scale 2
python3 "$here/draw_moon.py" 32 32 "$work/icon.ppm" --icon
# The logo's lettering at SCALE times the size and place.
#   letter SCALE IN.ppm OUT.bmp
letter() {
  local s=$1
  convert "$2" -font DejaVu-Sans -fill '#f0e6c8' -pointsize $((30 * s)) \
    -annotate +$((190 * s))+$((78 * s)) 'Zeror' -annotate +$((190 * s))+$((112 * s)) 'Parlomat' \
    -fill '#9fb0d0' -pointsize $((11 * s)) -annotate +$((192 * s))+$((134 * s)) 'the names of the Moon, spoken' \
    -strip -type TrueColor -compress none "BMP3:$3"
}
letter 1 "$work/logo.ppm" "$images/logo.bmp"
letter 2 "$work/logo-2x.ppm" "$images/logo-2x.bmp"
convert "$work/icon.ppm" -strip -type TrueColor -compress none "BMP3:$images/icon.bmp"

icons="$here/../dist/icons/hicolor"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$icons/${size}x$size/apps"
  python3 "$here/draw_moon.py" "$size" "$size" "$work/icon-$size.ppm" --icon
  convert "$work/icon-$size.ppm" -strip "PNG24:$icons/${size}x$size/apps/org.zeror.Parlomat.png"
done
mkdir -p "$icons/scalable/apps"
python3 "$here/draw_moon.py" 256 256 "$icons/scalable/apps/org.zeror.Parlomat.svg" --icon
