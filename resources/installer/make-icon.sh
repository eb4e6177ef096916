#!/usr/bin/env bash
# Draws Quillet's icon (a quill over a green box with a down arrow) at the two sizes Windows asks for, 16 and 32 pixels.
set -euo pipefail
out=${1:-$(dirname "$0")/quillet.ico}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 256x256 xc:none \
  -fill '#2f7d4a' -stroke '#174026' -strokewidth 10 -draw 'roundrectangle 30,96 226,236 24,24' \
  -fill '#e9f5ec' -stroke none -draw 'polygon 98,112 158,112 158,160 190,160 128,222 66,160 98,160' \
  -fill '#f4efe2' -stroke '#6b5a3a' -strokewidth 6 -draw 'polygon 200,14 236,24 150,120 132,126 138,108' \
  "$tmp/big.png"
for s in 16 32; do convert "$tmp/big.png" -resize ${s}x${s} "$tmp/i$s.png"; done
convert "$tmp/i16.png" "$tmp/i32.png" "$out"
