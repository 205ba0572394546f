#!/usr/bin/env bash
# Makes the launch images from the splash art: the tablets' landscape images at x1 and x2, and the
# phones' portrait images (the art cropped to the phone's shape, turned a quarter clockwise, since
# the game turns them back by -90 degrees).
# usage: launch-images.sh SPLASH_SVG OUTPUT_FOLDER
set -euo pipefail
svg=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
png_options=(-strip -define png:exclude-chunks=date,time)

# The tablets' images are decoded on the way to the first frame: written again with the "sub"
# filter on every row and full compression, the same pixels decode in about half the time.
tablet() { # SCALE NAME
    rsvg-convert -z "$1" -o "$work/$2" "$svg"
    convert "$work/$2" "${png_options[@]}" -define png:compression-filter=1 -define png:compression-level=9 \
        -define png:color-type=2 "$out/$2"
}
tablet 1 Default-Landscape~ipad.png
tablet 2 Default-Landscape@2x~ipad.png

phone() { # WIDTH HEIGHT (landscape pixels) NAME
    rsvg-convert -w "$1" -o "$work/$3.png" "$svg"
    convert "$work/$3.png" -gravity center -crop "$1x$2+0+0" +repage -rotate 90 "${png_options[@]}" "$out/$3"
}
phone 480 320 Default.png
phone 960 640 Default@2x.png
phone 1136 640 Default-568h@2x.png
