#!/usr/bin/env bash
# Redraws the logo and the icon into src/logic/resources/images/ (needs
# python3 and ImageMagick with the DejaVu fonts).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
images="$here/../src/logic/resources/images"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/draw_moon.py" 380 161 "$work/logo.ppm"
python3 "$here/draw_moon.py" 32 32 "$work/icon.ppm" --icon
convert "$work/logo.ppm" -font DejaVu-Sans -fill '#f0e6c8' -pointsize 30 \
  -annotate +190+78 'Zeror' -annotate +190+112 'Parlomat' \
  -fill '#9fb0d0' -pointsize 11 -annotate +192+134 'the names of the Moon, spoken' \
  -strip -type TrueColor -compress none "BMP3:$images/logo.bmp"
convert "$work/icon.ppm" -strip -type TrueColor -compress none "BMP3:$images/icon.bmp"
