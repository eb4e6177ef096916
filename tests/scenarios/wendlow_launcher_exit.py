"""How Wendlow's launcher ends: WM_CLIENT_QUIT without a question, and a launcher picture
that cannot be decoded, which ends the client after its box."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import launcher  # noqa: E402
import wendlow  # noqa: E402
import wq  # noqa: E402

server = wq.RecordingServer()

program, main = launcher.start("launcher-quit", server)
wq.check(main is not None and wq.send(main["hwnd"], wendlow.WM_CLIENT_PING) == 1, "WM_CLIENT_PING is answered with 1")
if main:
    wq.post(main["hwnd"], wendlow.WM_CLIENT_QUIT)
code = program.wait(20)
wq.check(code == 0, f"WM_CLIENT_QUIT ends the client with exit code 0 (got {code})")
wq.check(not launcher.questions(), "no question was asked")

# A copy whose launcher picture is damaged: the box, then exit code 1 and nothing else.
exe = wendlow.install("launcher-damaged", {"version": server.url("/version.xml"), "entry": "null", "pm": "null"})
damaged = os.path.join(os.path.dirname(exe), "damaged.webp")
with open(damaged, "wb") as f:
    f.write(b"RIFF\x10\x00\x00\x00WEBPVP8 " + b"\x00" * 8)
ok = wq.wintool("setres", wq.to_windows_path(exe), "SHELL_RES", "IDR_SHELL_PNG_BG", wq.to_windows_path(damaged))
wq.check(ok is not None, "launcher picture of the copy replaced")
program = wq.start(exe, LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")
box = wq.wait_box("error", timeout=20)
wq.check(box is not None and wq.box_text(box) == "Create background image failed!",
         f"damaged picture: 'Create background image failed!' under 'error' ({box and box['texts']})")
if box:
    wq.press(box, wq.IDOK)
code = program.wait(20)
wq.check(code == 1, f"after the box the client ends with exit code 1, with no other box (got {code})")
wq.done()
