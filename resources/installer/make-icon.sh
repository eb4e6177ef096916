#!/usr/bin/env bash
# Draws Quillet's icon (a quill over a green box with a down arrow) at the two sizes Windows asks for, 16 and 32 pixels.
# The images are kept in the icon file as PNG with a palette of the drawing's colours (Windows reads PNG images in
# icons since Vista): a fifth of the bytes of the bitmap form, in a program whose size counts.
set -euo pipefail
out=${1:-$(dirname "$0")/quillet.ico}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 256x256 xc:none \
  -fill '#2f7d4a' -stroke '#174026' -strokewidth 10 -draw 'roundrectangle 30,96 226,236 24,24' \
  -fill '#e9f5ec' -stroke none -draw 'polygon 98,112 158,112 158,160 190,160 128,222 66,160 98,160' \
  -fill '#f4efe2' -stroke '#6b5a3a' -strokewidth 6 -draw 'polygon 200,14 236,24 150,120 132,126 138,108' \
  "$tmp/big.png"
for s in 16 32; do
  convert "$tmp/big.png" -resize ${s}x${s} -depth 8 "$tmp/i$s.txt"
  convert "$tmp/big.png" -resize ${s}x${s} +dither -colors 128 -depth 8 "$tmp/q$s.txt"
done
python3 - "$out" "$tmp" <<'PY'
import re, struct, sys, zlib

out, tmp = sys.argv[1], sys.argv[2]

def pixels(path):
    """(x, y) -> (r, g, b, a) from ImageMagick's text form."""
    found = {}
    for line in open(path).read().splitlines()[1:]:
        x, y, r, g, b, a = map(int, re.match(r"(\d+),(\d+):\s*\((\d+),(\d+),(\d+),(\d+)\)", line).groups())
        found[(x, y)] = (r, g, b, a)
    return found

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

def palette_png(size):
    original, reduced = pixels(f"{tmp}/i{size}.txt"), pixels(f"{tmp}/q{size}.txt")
    # The quantiser blends the clear background into its faintest colour: clear stays clear.
    image = {xy: (0, 0, 0, 0) if original[xy][3] == 0 else reduced[xy] for xy in original}
    colours = sorted(set(image.values()), key=lambda c: (c[3] == 255, c))  # translucent first: short tRNS
    index = {c: i for i, c in enumerate(colours)}
    rows = b"".join(b"\0" + bytes(index[image[(x, y)]] for x in range(size)) for y in range(size))
    alpha = bytes(c[3] for c in colours).rstrip(b"\xff")
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)) +
            chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colours)) + chunk(b"tRNS", alpha) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))

# An icon file: a directory of entries (size, colour depth, byte count, offset), then the images.
sizes = [16, 32]
images = [palette_png(size) for size in sizes]
offset = 6 + 16 * len(images)
entries, data = b"", b""
for size, image in zip(sizes, images):
    entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset + len(data))
    data += image
with open(out, "wb") as f:
    f.write(struct.pack("<HHH", 0, 1, len(images)) + entries + data)
PY
