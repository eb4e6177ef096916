#!/usr/bin/env python3
"""Checks the shipped (i686) and tested (x86_64) program files: PE32 / PE32+ GUI programs of
the right machine, importing only Windows' own DLLs, carrying their manifest and version.

    check_artifacts.py BUILD_ROOT PROGRAM     (PROGRAM: Wendlow or Quillet)
"""
import glob
import os
import re
import struct
import sys

import pefile

# DLLs every supported Windows has; anything else would have to be shipped beside the program.
SYSTEM_DLLS = {
    "advapi32.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "gdi32.dll", "gdiplus.dll",
    "iphlpapi.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "uxtheme.dll", "version.dll", "wintrust.dll", "ws2_32.dll",
    "wininet.dll", "winmm.dll", "normaliz.dll", "wldap32.dll", "secur32.dll", "imm32.dll", "userenv.dll",
}

PROGRAMS = {
    "Wendlow": {"level": "asInvoker", "identity": "thin client application", "version": "2.0.0.0",
                "exports_curl": True},
    "Quillet": {"level": "requireAdministrator", "identity": "Web player installer", "version": "2.0.0.0",
                "exports_curl": False,
                # (type, id, language) that must be there, and the dialog templates' style and size.
                "resources": [(14, 101, 2052), (5, 102, 1033), (5, 103, 1033), (16, 1, 1033)],
                "dialogs": {102: (0x80C808C8, 2, 212, 60), 103: (0x80C800C8, 4, 274, 169)},
                "lan_text": True, "version_table": "080404b0"},
}

ARCH = {"i686": (0x14C, 0x10B, "X86"), "x86_64": (0x8664, 0x20B, "amd64")}

failures = []
checks = [0]


def check(condition, what):
    checks[0] += 1
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def resource(pe, type_id, name_id=None):
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return None, None
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != type_id:
            continue
        for name in entry.directory.entries:
            if name_id is not None and name.id != name_id:
                continue
            for lang in name.directory.entries:
                data = lang.data.struct
                return lang.id, pe.get_memory_mapped_image()[data.OffsetToData:data.OffsetToData + data.Size]
    return None, None


def lan_text(pe):
    """Language and bytes of the LAN_TEXT/IDR_LAN_TEXT resource."""
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return None, None
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if str(entry.name) != "LAN_TEXT":
            continue
        for name in entry.directory.entries:
            if str(name.name) == "IDR_LAN_TEXT":
                lang = name.directory.entries[0]
                data = lang.data.struct
                return lang.id, pe.get_memory_mapped_image()[data.OffsetToData:data.OffsetToData + data.Size]
    return None, None


def curl_names(root):
    include = os.path.join(os.environ.get("DEPS_CACHE", "/var/cache/wendlow-quillet-deps"), "i686", "include")
    names = set()
    for path in glob.glob(os.path.join(include, "curl", "*.h")):
        text = open(path, errors="replace").read()
        for match in re.finditer(r"CURL_EXTERN\b", text):
            decl = re.sub(r'"[^"]*"', "", text[match.end():text.find(";", match.end())])
            found = re.search(r"\b(curl_[A-Za-z0-9_]+)\s*\(", decl)
            if found:
                names.add(found.group(1))
    return names


def check_program(root, arch, program):
    path = os.path.join(root, arch, program + ".exe")
    expect = PROGRAMS[program]
    machine, magic, manifest_arch = ARCH[arch]
    if not check(os.path.exists(path), f"{arch}/{program}.exe exists"):
        return
    pe = pefile.PE(path)
    check(pe.FILE_HEADER.Machine == machine and pe.OPTIONAL_HEADER.Magic == magic,
          f"{arch}/{program}: {'PE32' if arch == 'i686' else 'PE32+'} for machine {machine:#x}")
    check(pe.OPTIONAL_HEADER.Subsystem == 2, f"{arch}/{program}: Windows GUI subsystem")
    dlls = sorted(e.dll.decode().lower() for e in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []))
    foreign = [d for d in dlls if d not in SYSTEM_DLLS]
    check(not foreign, f"{arch}/{program}: imports only Windows' DLLs {foreign if foreign else ''}")

    lang, manifest = resource(pe, 24, 1)
    text = manifest.decode("utf-8", "replace") if manifest else ""
    check(lang == 1033, f"{arch}/{program}: manifest 1 in language 1033")
    check(f'level="{expect["level"]}"' in text and 'uiAccess="false"' in text,
          f"{arch}/{program}: manifest asks for {expect['level']}")
    check(re.search(r'name="Microsoft.Windows.Common-Controls"\s+version="6.0.0.0"\s+processorArchitecture="'
                    + manifest_arch, text) is not None, f"{arch}/{program}: common controls 6.0.0.0 ({manifest_arch})")
    if expect["identity"]:
        check(f'name="{expect["identity"]}" version="1.0.0.0" processorArchitecture="{manifest_arch}"' in text,
              f"{arch}/{program}: assembly identity {expect['identity']!r} for {manifest_arch}")

    versions = {}
    for info in getattr(pe, "FileInfo", []):
        for block in info:
            for table in getattr(block, "StringTable", []):
                versions.update({k.decode(): v.decode() for k, v in table.entries.items()})
    fixed = pe.VS_FIXEDFILEINFO[0] if getattr(pe, "VS_FIXEDFILEINFO", None) else None
    numbers = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF, fixed.FileVersionLS >> 16,
               fixed.FileVersionLS & 0xFFFF) if fixed else None
    check(numbers is not None and ".".join(map(str, numbers)) == expect["version"],
          f"{arch}/{program}: file version {expect['version']} (got {numbers})")

    for type_id, name_id, language in expect.get("resources", []):
        check(resource(pe, type_id, name_id)[0] == language,
              f"{arch}/{program}: resource {type_id}/{name_id} in language {language}")
    for name_id, (style, items, width, height) in expect.get("dialogs", {}).items():
        _, template = resource(pe, 5, name_id)
        fields = struct.unpack_from("<HHIIIHhhhh", template) if template and len(template) >= 26 else None
        check(fields is not None and fields[:2] == (1, 0xFFFF) and fields[4:6] == (style, items)
              and fields[8:] == (width, height),
              f"{arch}/{program}: dialog {name_id} is a DIALOGEX, style {style:#x}, {items} controls, {width} x {height}")
    if expect.get("lan_text"):
        lang, text = lan_text(pe)
        check(lang == 1033 and text is not None and text[:2] == b"\xff\xfe" and len(text) % 2 == 0
              and b"\r\x00\n\x00" in text and text[-2:] != b"\x00\x00",
              f"{arch}/{program}: LAN_TEXT/IDR_LAN_TEXT in 1033, UTF-16LE with BOM and CR LF, no terminator")
    if expect.get("version_table"):
        check(expect["version_table"] in [t.LangID.decode() for info in getattr(pe, "FileInfo", []) for b in info
                                          for t in getattr(b, "StringTable", [])],
              f"{arch}/{program}: version strings in table {expect['version_table']}")

    if expect["exports_curl"]:
        exported = set()
        if hasattr(pe, "DIRECTORY_ENTRY_EXPORT"):
            exported = {e.name.decode() for e in pe.DIRECTORY_ENTRY_EXPORT.symbols if e.name}
        wanted = curl_names(root)
        check(len(wanted) > 80 and wanted <= exported,
              f"{arch}/{program}: exports libcurl's {len(wanted)} functions (missing {sorted(wanted - exported)[:5]})")
        check(not (exported - wanted), f"{arch}/{program}: exports nothing else {sorted(exported - wanted)[:5]}")


if __name__ == "__main__":
    root, program = sys.argv[1], sys.argv[2]
    for arch in ("i686", "x86_64"):
        check_program(root, arch, program)
    print(f"{checks[0] - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)
