#!/usr/bin/env bash
# Draws Wendlow's program icon (a gold crest on a dark round shield) at 16, 32 and 48 pixels.
set -euo pipefail
out=${1:-$(dirname "$0")/../resources/thinclient/wendlow.ico}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 256x256 xc:none \
  -fill '#1b1426' -stroke '#d9a441' -strokewidth 14 -draw 'circle 128,128 128,14' \
  -fill '#3a2a55' -stroke none -draw 'circle 128,128 128,40' \
  -fill '#f2c65a' -stroke '#8a5a12' -strokewidth 6 \
  -draw 'polygon 60,70 100,70 128,160 156,70 196,70 140,200 116,200' \
  -fill '#fff4c8' -stroke none -draw 'circle 128,52 128,40' \
  "$tmp/big.png"
for s in 16 32 48; do convert "$tmp/big.png" -resize ${s}x${s} "$tmp/i$s.png"; done
convert "$tmp/i16.png" "$tmp/i32.png" "$tmp/i48.png" "$out"
