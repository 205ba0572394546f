#!/usr/bin/env bash
# Rasterises the frames of one sheet folder at one device scale and packs them into the bundle.
# usage: pack-sheet.sh SHEET_PACKER SHEET_FOLDER SCALE SUFFIX WORK_FOLDER OUTPUT_FOLDER
set -euo pipefail
packer=$1
sheet=$2
scale=$3
suffix=$4
work=$5/$(basename "$sheet")/frames$suffix
out=$6
rm -rf "$work"
mkdir -p "$work" "$out"
for svg in "$sheet"/*.svg; do
    rsvg-convert -z "$scale" -o "$work/$(basename "$svg" .svg).png" "$svg"
done
"$packer" --suffix "$suffix" "$work" "$out" "$(basename "$sheet")"
