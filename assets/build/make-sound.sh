#!/usr/bin/env bash
# Runs one sound recipe. A ".wav" output is the recipe's own file; for ".mp3" the recipe's WAV is
# encoded with lame (sox on Debian cannot write MP3).
# usage: make-sound.sh RECIPE OUTPUT
set -euo pipefail
recipe=$1
output=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$(dirname "$output")"
case $output in
*.wav) OUT=$WORK/out.wav ;;
*.mp3) OUT=$WORK/out.wav ;;
*) echo "make-sound: unknown output type: $output" >&2; exit 1 ;;
esac
source "$(dirname "$0")/../sounds/lib.sh"
source "$recipe"
case $output in
*.wav) mv "$OUT" "$output" ;;
*.mp3) lame --quiet --noreplaygain -b 112 "$OUT" "$output.tmp" && mv "$output.tmp" "$output" ;;
esac
