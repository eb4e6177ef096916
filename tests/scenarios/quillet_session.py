"""One Quillet at a time, and the hidden dialog's answers to a close request and to Escape."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "installer"))
from quillet_scenario import EN, VK_ESCAPE, WM_CLOSE, WM_KEYDOWN, ZH_CN, answer, folder, quillet, wq  # noqa: E402

work = folder("quillet_session")

# The first instance waits on its failure box while a second one starts, in Chinese.
first = quillet(work, "missing.dll")
wq.check(wq.wait_box(EN["title"], EN["status_failed"], timeout=30) is not None, "the first instance is up")
second = quillet(work, "zorOCX.ocx", lang="zh_CN.UTF-8")
wq.check(answer(ZH_CN["title"], ZH_CN["multi_instalce"]), "a second instance shows multi_instalce in its language")
wq.check(second.wait() == 1, "the second instance exits with 1")
wq.check(first.running() and wq.boxes(EN["title"]), "the first instance runs on")
answer(EN["title"], EN["status_failed"])
answer(EN["title"], EN["install_failed"])
wq.check(first.wait() == 1, "the first instance ends as it would have")

# A pack long enough to be interrupted.
with open(os.path.join(work, "big.bin"), "wb") as f:
    f.write(os.urandom(64 << 20))
run = quillet(work, "big.bin")
dialog = wq.wait_window(EN["title"], visible=False, cls="#32770")
wq.check(dialog is not None, "the installer dialog exists and stays hidden")
if dialog:
    wq.post(dialog["hwnd"], WM_KEYDOWN, VK_ESCAPE)
    wq.check(wq.wait_box(EN["title"], EN["ask_quit"], timeout=2) is None, "Escape does not cancel")
    wq.post(dialog["hwnd"], WM_CLOSE)
    wq.check(answer(EN["title"], EN["ask_quit"], wq.IDCANCEL), "a close request asks ask_quit")
    wq.check(run.wait(timeout=1) is None, "Cancel goes on")
    wq.post(dialog["hwnd"], WM_CLOSE)
    wq.check(answer(EN["title"], EN["ask_quit"], wq.IDOK), "asked again")
    wq.check(run.wait(timeout=30) == 2, "OK ends the run with exit code 2")
    wq.check(not wq.boxes(EN["title"]), "no box follows a cancellation")

wq.done()
