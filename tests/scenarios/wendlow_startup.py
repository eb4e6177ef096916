"""Wendlow's start-up under Wine: configuration failures, a damaged language table,
two clients side by side, and the window title following the thread locale."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import wendlow  # noqa: E402
import wq  # noqa: E402

CONFIG = {"version": "null", "entry": "http://127.0.0.1:9/entry?mac=%s", "pm": "null"}


def expect_startup_error(name, exe, text):
    program = wq.start(exe)
    box = wq.wait_box("error", timeout=20)
    wq.check(box is not None and wq.box_text(box) == text, f"{name}: box {text!r} with caption 'error'")
    state = wendlow.mutex_exists()
    if box:
        wq.press(box, wq.IDOK)
    code = program.wait(20)
    wq.check(code == 1, f"{name}: exit code 1 (got {code})")
    return state


# No configuration file, and files that lack a value.
exe = wendlow.install("no-config")
expect_startup_error("no wendlow.data", exe, "Failed to init application, please re-install it!")
exe = wendlow.install("empty-pm", dict(CONFIG, pm=""))
expect_startup_error("empty pm", exe, "Failed to init application, please re-install it!")

# A damaged language table in a copy of the program: no mutex is taken.
exe = wendlow.install("damaged-language", CONFIG)
damaged = os.path.join(os.path.dirname(exe), "damaged.bin")
with open(damaged, "wb") as f:
    f.write(b"\xff\xfe[")
ok = wq.wintool("setres", wq.to_windows_path(exe), "LAN_TEXT", "IDR_LAN_TEXT", wq.to_windows_path(damaged))
wq.check(ok is not None, "language resource of the copy replaced")
held = expect_startup_error("damaged language table", exe, "Failed to init language")
wq.check(not held, "damaged language table: no instance mutex while its box is up")

# "null" values, key and section names in other letter cases: the client starts.
exe = wendlow.install("null-pm", "[general]\r\nVersion=null\r\nENTRY=http://127.0.0.1:9/e\r\npm=null\r\n")
first = wq.start(exe, LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")
window = wendlow.wait_main_window()
wq.check(window is not None and window["title"] == "Thin Client", "English locale: title 'Thin Client'")
wq.check(wendlow.mutex_exists(), "the first client holds the instance mutex")
wq.check(window is not None and wq.send(window["hwnd"], wendlow.WM_CLIENT_PING) == 1, "ping answered with 1")

# A second client starts all the same, here in a Chinese locale.
for locale in ("zh_CN.UTF-8", "zh_TW.UTF-8"):
    second = wq.start(exe, LANG=locale, LC_ALL=locale)
    other = wendlow.wait_main_window(exclude=[window] if window else [])
    wq.check(other is not None and other["title"] == "Veyra微端", f"{locale}: second client shows 'Veyra微端'")
    wq.check(first.running(), f"{locale}: the first client still runs")
    if other:
        wq.post(other["hwnd"], wendlow.WM_CLIENT_QUIT)
    wq.check(second.wait(20) == 0, f"{locale}: the second client quits with 0 on WM_CLIENT_QUIT")

if window:
    wq.post(window["hwnd"], wendlow.WM_CLIENT_QUIT)
wq.check(first.wait(20) == 0, "the first client quits with 0 on WM_CLIENT_QUIT")
wq.done()
