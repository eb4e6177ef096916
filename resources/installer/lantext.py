#!/usr/bin/env python3
"""Writes a UTF-8 language table in the LAN_TEXT resource form: UTF-16LE after a byte-order
mark, CR LF line ends, no terminating zero.

    lantext.py SOURCE.txt OUTPUT.bin
"""
import sys

with open(sys.argv[1], encoding="utf-8") as f:
    lines = f.read().splitlines()
with open(sys.argv[2], "wb") as f:
    f.write(("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-16-le"))
