#!/usr/bin/env python3
"""Writes a module-definition file that exports every public libcurl function under its
own name, taken from the CURL_EXTERN declarations of the installed headers.

    curl-exports.py INCLUDE_DIR OUTPUT.def
"""
import glob
import os
import re
import sys

include, out = sys.argv[1], sys.argv[2]
names = set()
for header in glob.glob(os.path.join(include, "curl", "*.h")):
    with open(header, errors="replace") as f:
        text = f.read()
    # CURL_EXTERN <type> [CURL_DEPRECATED(...)] curl_<name>(...);
    for match in re.finditer(r"CURL_EXTERN\b", text):
        decl = re.sub(r'"[^"]*"', "", text[match.end():text.find(";", match.end())])
        name = re.search(r"\b(curl_[A-Za-z0-9_]+)\s*\(", decl)
        if name:
            names.add(name.group(1))
with open(out, "w") as f:
    f.write("EXPORTS\n")
    for name in sorted(names):
        f.write(f"    {name}\n")
print(f"{len(names)} libcurl functions exported")
