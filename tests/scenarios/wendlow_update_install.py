"""Wendlow's update under Wine against the recording server: a version mismatch shows the
dialog over the launcher, downloads the signed installer into a fresh folder, runs it with
"/S" and waits for it; the plug-in control answering another version, or missing, updates too;
an unsigned, tampered or wrongly signed installer is refused; Escape during a slow download
ends the client at once, and so does Escape while the installer runs."""
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import update  # noqa: E402
import wq  # noqa: E402

STATUS_DOWNLOADING = "The thin client is downloading new version, please wait..."
RUN_FAILED = "Failed to run updating program. Please allow the program to execute."
UPDATE_FAILED = "Update failed. Please try again later."

server = wq.RecordingServer()
server.serve("/pm/notify", body="ok")
pin = update.publisher("a")
wq.check(update.register_plugin(), "plug-in control stand-in registered")
before = update.temp_folders()


def serve(client="2.0.0.0", installer="signed.exe", **route):
    name = f"/vra/{installer}"
    server.serve("/vra/wendlow_version.xml", body=update.document(client=client, url=server.url(name)))
    server.serve(name, body=update.installer(installer), **route)
    return name


def check_installed(name, client):
    """The installer ran once from a fresh UUID folder with "/S"; afterwards the dialog is gone,
    the folder removed, the client goes on and nothing was notified."""
    wq.check(client.wait_dialog_gone(), f"{name}: the update dialog is gone after the installer")
    runs = client.installer_runs()
    wq.check(len(runs) == 1, f"{name}: the installer ran once ({runs})")
    if runs:
        path, command = runs[0]
        match = re.search(r"\\Temp\\([^\\]+)\\update\.exe$", path, re.IGNORECASE)
        wq.check(match is not None and update.UUID.match(match.group(1)) is not None,
                 f"{name}: from a fresh UUID folder in the temporary folder ({path})")
        wq.check(command.split()[-1:] == ["/S"], f"{name}: started with /S ({command})")
    wq.check(client.program.running() and client.released(), f"{name}: the client goes on with the game window")
    wq.check(update.temp_folders() <= before, f"{name}: the temporary folder is removed")
    wq.check(not [r for r in server.requested("/pm") if r["time"] > client.program.started],
             f"{name}: no notification after an update")
    wq.check(client.quit() == 0, f"{name}: quits with 0")


# A newer thin client: the dialog shows over the launcher at 30 percent while the installer is
# on its way, then waits for the installer to end.
installer = serve(client="2.0.0.1", delay=2.0)
client = update.Client("mismatch", update.config(server, pin=pin), installer_ms=2000)
dialog = client.wait_update_dialog()
wq.check(dialog is not None, "mismatch: the update dialog is shown")
if dialog and client.main:
    main = next((w for w in wq.windows() if w["hwnd"] == client.main["hwnd"]), client.main)
    wq.check(update.centred_over(dialog["rect"], main["rect"]),
             f"mismatch: centred over the launcher ({dialog['rect']} over {main['rect']})")
    wq.check(client.progress(dialog) == 30, "mismatch: the bar stands at 30 percent during the download")
    shown = next((b for b in wq.boxes() if b["hwnd"] == dialog["hwnd"]), None)
    wq.check(shown is not None and STATUS_DOWNLOADING in shown["texts"], f"mismatch: status {STATUS_DOWNLOADING!r}")
    wq.check(shown is not None and [2, "取消"] in shown["buttons"], "mismatch: the Cancel button reads 取消")
running = wq.poll(lambda: client.installer_runs(), 20)
wq.check(running and client.update_dialog() is not None, "mismatch: the dialog stays while the installer runs")
check_installed("mismatch", client)

# The thin client is current but the plug-in control is another version, or not there.
serve()
check_installed("plug-in outdated", update.Client("plugin-outdated", update.config(server, pin=pin),
                                                  plugin_version="3.0.0.0"))
wq.check(update.unregister_plugin(), "plug-in control stand-in unregistered")
check_installed("plug-in missing", update.Client("plugin-missing", update.config(server, pin=pin)))

# Installers that fail the check are never started.
for name in ("unsigned.exe", "tampered.exe", "other-signer.exe"):
    serve(client="2.0.0.1", installer=name)
    client = update.Client(f"refused-{name}", update.config(server, pin=pin))
    box = wq.wait_box("Thin Client", RUN_FAILED, timeout=20)
    wq.check(box is not None, f"{name}: refused with {RUN_FAILED!r}")
    if box:
        wq.press(box, wq.IDOK)
    box = wq.wait_box("Thin Client", UPDATE_FAILED, timeout=20)
    wq.check(box is not None, f"{name}: then 'update_failed'")
    if box:
        wq.press(box, wq.IDOK)
    wq.check(client.program.wait(20) == 0, f"{name}: the client ends with 0")
    wq.check(client.installer_runs() == [], f"{name}: the installer never ran")

# Escape while the installer runs: the client stops waiting for it and ends at once.
serve(client="2.0.0.1")
client = update.Client("escape-installing", update.config(server, pin=pin), installer_ms=8000)
dialog = client.wait_update_dialog()
started = wq.poll(lambda: client.installer_runs(), 20)
wq.check(dialog is not None and started, "escape while installing: the installer runs under the shown dialog")
if dialog and started:
    wq.post(dialog["hwnd"], update.WM_KEYDOWN, update.VK_ESCAPE)
    pressed = time.time()
    code = client.program.wait(10)
    took = time.time() - pressed
    wq.check(code == 0 and took < 2.0, f"escape while installing: the client ends with 0 within 2 seconds ({took:.2f} s)")
# The installer, left running, still holds its folder.
before = update.temp_folders()

# Escape while the installer trickles in: the client ends within 2 seconds.
server.serve("/vra/wendlow_version.xml", body=update.document(client="2.0.0.1", url=server.url("/vra/slow.exe")))
server.serve("/vra/slow.exe", body=b"\0" * 20_000_000, rate=4096)
client = update.Client("escape", update.config(server, pin=pin))
dialog = client.wait_update_dialog()
wq.check(dialog is not None, "escape: the update dialog is shown during the slow download")
if dialog:
    time.sleep(1.0)
    wq.post(dialog["hwnd"], update.WM_KEYDOWN, update.VK_ESCAPE)
    pressed = time.time()
    code = client.program.wait(10)
    took = time.time() - pressed
    wq.check(code == 0 and took < 2.0, f"escape: the client ends with 0 within 2 seconds (took {took:.2f} s)")
wq.check(client.installer_runs() == [], "escape: the installer never ran")
wq.check(update.temp_folders() <= before, "escape: the temporary folder is removed")
wq.done()
