#!/usr/bin/env python3
"""Turns a UTF-8 language table into the LAN_TEXT resource form: UTF-16LE with a
byte-order mark, CR LF line ends, no terminating zero.

    lantext.py SOURCE.txt OUTPUT.bin
"""
import sys

src, dst = sys.argv[1], sys.argv[2]
with open(src, encoding="utf-8") as f:
    lines = f.read().splitlines()
with open(dst, "wb") as f:
    f.write(("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-16-le"))
