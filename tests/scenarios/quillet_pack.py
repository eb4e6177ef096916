"""Pack mode: stand-in payload files become resources of Quillet.exe_PACKED that the reader
turns back into the same bytes; failures show the status box, then the failure box, exit 1."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "installer"))
from quillet_scenario import EN, PAYLOAD, UNPACK, answer, file_info, folder, payload_resources, quillet, wq  # noqa: E402

work = folder("quillet_pack")
packed = os.path.join(work, "Quillet.exe_PACKED")
sizes = {f: os.path.getsize(os.path.join(work, f)) for f in PAYLOAD}

# All three files, with the success box.
run = quillet(work, *PAYLOAD)
wq.check(answer(EN["title"], EN["success_msg"]), "packing shows the success box")
wq.check(run.wait() == 0, "a successful pack exits with 0")
expected = "".join(f"{f}:{sizes[f]}|" for f in PAYLOAD)
wq.check(file_info(packed) == expected, f"FILE_INFO reads {expected!r}")
resources = payload_resources(packed)
wq.check(all(resources.get(f.upper(), (None,))[0] == 0 for f in PAYLOAD + ["FILE_INFO"]),
         "one language-neutral RCDATA resource per file and the directory")
wq.check(all(resources[f.upper()][1][:1] == b"\x01" for f in PAYLOAD), "executable kinds carry the x86 filter flag")

out = os.path.join(work, "out")
os.makedirs(out)
unpack = subprocess.run([wq._session.WINE, UNPACK, wq.to_windows_path(packed), wq.to_windows_path(out) + "\\"],
                        env=wq.env(), capture_output=True, timeout=60, stdin=subprocess.DEVNULL)
wq.check(unpack.returncode == 0, "the reader extracts every entry")
for f in PAYLOAD:
    with open(os.path.join(work, f), "rb") as a, open(os.path.join(out, f), "rb") as b:
        wq.check(a.read() == b.read(), f"{f} decodes back to the original bytes")

# Silently, and over the earlier installer: only the new file is left in it.
run = quillet(work, "-nosuccessmsg", "faultsender.exe")
wq.check(run.wait() == 0, "-nosuccessmsg packs without a box and exits with 0")
wq.check(file_info(packed) == f"faultsender.exe:{sizes['faultsender.exe']}|", "packing again overwrites")
wq.check("ZOROCX.OCX" not in payload_resources(packed), "nothing of the earlier pack is left")

# Files that cannot be packed.
open(os.path.join(work, "empty.dll"), "wb").close()
for args, what in [(["missing.dll"], "a missing file"), (["zorOCX.ocx", "empty.dll"], "an empty file"),
                   (["-NoSuccessMsg"], "the switch in another case, a file name")]:
    os.remove(packed)
    run = quillet(work, *args)
    wq.check(answer(EN["title"], EN["status_failed"]), f"{what}: the status_failed box")
    wq.check(answer(EN["title"], EN["install_failed"]), f"{what}: then the install_failed box")
    wq.check(run.wait() == 1, f"{what}: exit code 1")
    wq.check(file_info(packed) is None, f"{what}: the copy has no directory")

wq.done()
