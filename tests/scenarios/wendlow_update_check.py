"""Wendlow's update check under Wine against the recording server when nothing is installed:
a current client, the platform notification and its MAC text, "pm" of "null", a missing or
redirected version document, and a document that is not XML."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import update  # noqa: E402
import wq  # noqa: E402

server = wq.RecordingServer()
DOC = "/vra/wendlow_version.xml"
server.serve(DOC, body=update.document(url=server.url("/update.exe")), headers={"Content-Type": "text/xml"})
server.serve("/moved.xml", status=302, headers={"Location": DOC})
server.serve("/pm/notify", body="ok")
server.serve("/update.exe", body=update.installer())
mac = update.mac_text()
wq.check(len(mac) >= 12 and len(mac) % 12 == 0, f"the prefix has a MAC text ({mac})")
wq.check(update.register_plugin(), "plug-in control stand-in registered")
before = update.temp_folders()


def current_run(name, version_path, pm="/pm/notify?mac=%s&x=%%41"):
    """A run that finds the client current: returns the notification requests it made."""
    start = len(server.requested("/pm"))
    client = update.Client(name, update.config(server, version_path, pm))
    wq.check(client.main is not None, f"{name}: main window shown")
    seen_visible = False
    end = time.time() + 20
    while time.time() < end:
        dialog = client.update_dialog()
        seen_visible = seen_visible or bool(dialog and dialog["visible"])
        if client.main and dialog is None:
            break
        time.sleep(0.1)
    wq.check(client.update_dialog() is None, f"{name}: the run ends and the update dialog is gone")
    wq.check(not seen_visible, f"{name}: the update dialog was never shown")
    wq.check(client.released(), f"{name}: the game window is released, the platform window hidden")
    if not wq.check(client.program.running(), f"{name}: the client goes on"):
        print(f"  exit code {client.program.wait(1)}; output:\n{client.program.output()[-3000:]}")
    wq.check(not client.installer_runs(), f"{name}: no installer ran")
    requests = server.requested("/pm")[start:]
    wq.check(client.quit() == 0, f"{name}: quits with 0")
    return requests


notified = current_run("current", DOC)
wq.check(len(notified) == 1 and notified[0]["path"] == f"/pm/notify?mac={mac}&x=%41",
         f"current: one notification with the machine's MAC text ({[r['path'] for r in notified]})")
wq.check(server.requested(DOC), "current: the version document was fetched")

notified = current_run("pm-null", DOC, pm="null")
wq.check(notified == [], "pm null: no notification")

notified = current_run("no-document", "/vra/missing.xml")
wq.check(len(server.requested("/vra/missing.xml")) == 1, "404: the version document was asked for once")
wq.check(len(notified) == 1, "404 for the version document: no failure, the platform is notified")

fetched = len(server.requested(DOC))
notified = current_run("redirected", "/moved.xml")
wq.check(len(server.requested(DOC)) == fetched + 1, "redirect: followed to the version document")
wq.check(len(notified) == 1, "redirect: the client is current and notifies")

# A document that is not XML: the dialog shows "update_failed"; after OK the client ends with 0.
server.serve("/broken.xml", body="<html><body>maintenance</body></html")
client = update.Client("not-xml", update.config(server, "/broken.xml"))
box = wq.wait_box("Thin Client", "Update failed. Please try again later.", timeout=20)
wq.check(box is not None, "not XML: 'Update failed. Please try again later.' box")
dialog = client.update_dialog(visible=True)
wq.check(dialog is not None and box is not None and box["owner"] == dialog["hwnd"],
         "not XML: the box is owned by the shown update dialog")
if box:
    wq.press(box, wq.IDOK)
wq.check(client.program.wait(20) == 0, "not XML: the client ends with exit code 0 after OK")
wq.check(not [r for r in server.requested("/pm") if r["time"] > client.program.started],
         "not XML: no notification")

wq.check(update.unregister_plugin(), "plug-in control stand-in unregistered")
wq.check(update.temp_folders() <= before, "every run removed its temporary folder")
wq.done()
