"""Setting up Wendlow's update run for a scenario: the recording server playing the portal,
version documents, the plug-in control stand-in, the update installer stand-ins (signed by the
build's throw-away certificates), and what the run leaves behind."""
import glob
import os
import re
import subprocess

import wendlow
import wq

FIXTURES = os.path.join(wq.BUILD, "tests", "fixtures", "thinclient")
SIGNED = os.path.join(FIXTURES, "signed")
CONTROL = os.path.join(FIXTURES, "zorOCX.ocx")
PLUGIN_VERSION = "3.1.0.7"
UPDATE_DIALOG_CLASS = "#32770"
PBM_GETPOS = 0x408
WM_KEYDOWN, VK_ESCAPE = 0x100, 0x1B
WS_CAPTION = 0x00C00000
UUID = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")


def document(client="2.0.0.0", plugin=PLUGIN_VERSION, url="http://127.0.0.1:9/update.exe"):
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<version>\n  <plugin version="{plugin}"/>\n'
            f'  <thin_client version="{client}" download_url="{url}"/>\n</version>\n')


def installer(name="signed.exe"):
    with open(os.path.join(SIGNED, name), "rb") as f:
        return f.read()


def publisher(name="a"):
    with open(os.path.join(SIGNED, f"publisher-{name}.sha256")) as f:
        return f.read().strip()


def regsvr32(*args):
    r = subprocess.run([wq._session.WINE, "regsvr32", "/s", *args, wq.to_windows_path(CONTROL)], env=wq.env(),
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    return r.returncode == 0


def register_plugin():
    return regsvr32()


def unregister_plugin():
    return regsvr32("/u")


def temp_folders():
    """The UUID-named folders in the Wine user's temporary folder."""
    found = set()
    for temp in glob.glob(os.path.join(wq.STATE, "prefix", "drive_c", "users", "*", "Temp")):
        found |= {name for name in os.listdir(temp) if UUID.match(name)}
    return found


def mac_text():
    """The MAC text as the prefix's own GetAdaptersInfo gives it (through the suite's helper)."""
    addresses = wq.wintool("adapters") or []
    return "".join(sorted(a["address"][:12].ljust(12, "0") for a in addresses))


def config(server, version_path="/vra/wendlow_version.xml", pm="/pm/notify?mac=%s", pin=None):
    values = {"version": server.url(version_path), "entry": "http://127.0.0.1:9/entry?mac=%s",
              "pm": server.url(pm) if pm and pm.startswith("/") else pm}
    if pin:
        values["publisher"] = pin
    return values


class Client:
    """One Wendlow run against the recording server, with its installer record."""

    def __init__(self, name, values, plugin_version=PLUGIN_VERSION, installer_ms=0):
        self.exe = wendlow.install(name, values)
        self.log = os.path.join(os.path.dirname(self.exe), "installer.log")
        self.program = wq.start(self.exe, WENDLOW_TEST_PLUGIN_VERSION=plugin_version,
                                WENDLOW_TEST_INSTALLER_LOG=wq.to_windows_path(self.log),
                                WENDLOW_TEST_INSTALLER_MS=installer_ms)
        self.main = wendlow.wait_main_window(exclude=[])

    def update_dialog(self, visible=None):
        """The update dialog: the captioned dialog-class window the main window owns (the
        game and platform windows it also owns have no caption)."""
        if not self.main:
            return None
        for w in wq.windows(cls=UPDATE_DIALOG_CLASS, visible=visible):
            if w["owner"] == self.main["hwnd"] and w["style"] & WS_CAPTION == WS_CAPTION:
                return w
        return None

    def launcher_children(self):
        """The windows over the launcher's opening: the game and platform windows."""
        if not self.main:
            return []
        return [w for w in wq.windows(cls=UPDATE_DIALOG_CLASS)
                if w["owner"] == self.main["hwnd"] and w["style"] & WS_CAPTION != WS_CAPTION]

    def released(self):
        """The game window enabled and the platform window hidden: every caption-less window
        the main window owns is enabled, and at most one of them (the game window) shows."""
        children = self.launcher_children()
        return all(w["enabled"] for w in children) and len([w for w in children if w["visible"]]) <= 1

    def wait_update_dialog(self, timeout=15):
        return wq.poll(lambda: self.update_dialog(visible=True), timeout)

    def wait_dialog_gone(self, timeout=30):
        return wq.poll(lambda: self.update_dialog() is None, timeout)

    def installer_runs(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as f:
            return [line.rstrip("\n").split("\t", 1) for line in f if line.strip()]

    def progress(self, dialog):
        bars = [c for c in (wq.wintool("children", dialog["hwnd"]) or []) if c["class"] == "msctls_progress32"]
        return wq.send(bars[0]["hwnd"], PBM_GETPOS) if bars else None

    def quit(self):
        if self.main:
            wq.post(self.main["hwnd"], wendlow.WM_CLIENT_QUIT)
        return self.program.wait(20)


def centred_over(inner, outer, slack=2):
    ix, iy = (inner[0] + inner[2]) / 2, (inner[1] + inner[3]) / 2
    ox, oy = (outer[0] + outer[2]) / 2, (outer[1] + outer[3]) / 2
    return abs(ix - ox) <= slack and abs(iy - oy) <= slack
