"""Setting up Wendlow for a scenario: a copy of the program in a folder of its own,
with a configuration file beside it."""
import os
import shutil

import wq

MUTEX = "{0CF96A7D-ED3C-4de1-84D9-D4D7EB0D048C}"
WM_CLIENT_PING = 0x400 + 203
WM_CLIENT_QUIT = 0x400 + 400


def install(name, config=None):
    """A folder with Wendlow.exe and, when config is given, wendlow.data holding it
    (a dict of keys of section GENERAL, or the file's whole text)."""
    folder = wq.workdir(name)
    exe = os.path.join(folder, "Wendlow.exe")
    shutil.copy(os.path.join(wq.BUILD, "Wendlow.exe"), exe)
    if config is not None:
        if isinstance(config, dict):
            config = "[GENERAL]\r\n" + "".join(f"{k}={v}\r\n" for k, v in config.items())
        with open(os.path.join(folder, "wendlow.data"), "w", newline="") as f:
            f.write(config)
    return exe


def main_windows(title=None):
    return [w for w in wq.windows(title=title) if w["class"] == "{0433B7FA-EEDE-4a63-A2AC-BE6ED656E986}"]


def wait_main_window(title=None, exclude=(), timeout=15):
    """A visible main window that is not among exclude (Wine's process ids differ from
    Linux's, so a new client's window is told apart from those seen before)."""
    exclude = {w["hwnd"] for w in exclude}

    def find():
        return [w for w in main_windows(title) if w["visible"] and w["hwnd"] not in exclude]
    found = wq.poll(find, timeout)
    return found[0] if found else None


def mutex_exists():
    out = wq.wintool("mutex", MUTEX)
    return bool(out and out[0]["exists"])
