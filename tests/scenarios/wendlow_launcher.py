"""Wendlow's launcher under Wine: the picture with per-pixel alpha, the platform window over
the game window's slot, dragging, the buttons' pictures, the quit question, keys that must
not close it, minimising."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import launcher  # noqa: E402
import wendlow  # noqa: E402
import wq  # noqa: E402

SC_RESTORE = 0xF120
WS_MINIMIZE = 0x20000000

background = launcher.Picture("launcher_bg.webp")
platform_picture = launcher.Picture("platform_bg.webp")
close_looks = [launcher.Picture(f"close_{s}.png") for s in "nhp"]
work = wq.workdir("launcher-shots")


def shot(name):
    return wq.screenshot(os.path.join(work, name + ".png"))


def expect_platform_shown(main, what):
    """The platform picture is on the screen over the game window's slot."""
    _, platform = launcher.parts(main)
    if not platform:
        return wq.check(False, f"{what}: the platform window exists")
    pl, pt, _, _ = launcher.rect(platform)
    seen = wq.poll(lambda: all(launcher.close(s.pixel(pl + x, pt + y), platform_picture.rgb(x, y))
                               for s in [shot(what)] for x, y in ((142, 69), (60, 69))), timeout=5)
    return wq.check(seen, f"{what}: the platform picture is on the screen over the game window")


def expect_placement(main, what):
    """The game window fills the opening and the platform window is centred on it."""
    game, platform = launcher.parts(main)
    left, top, _, _ = launcher.rect(main)
    ox, oy, ow, oh = launcher.OPENING
    wq.check(game is not None and launcher.rect(game) == (left + ox, top + oy, ow, oh),
             f"{what}: the game window fills the opening ({game and launcher.rect(game)})")
    ok = platform is not None and launcher.rect(platform) == (left + ox + (ow - 285) // 2, top + oy + (oh - 138) // 2,
                                                                285, 138)
    wq.check(ok, f"{what}: the platform window is centred on the opening ({platform and launcher.rect(platform)})")
    return game, platform


desktop = shot("desktop")
server = wq.RecordingServer()
program, main = launcher.start("launcher", server)
wq.check(main is not None, "the launcher appears")
if main is None:
    wq.done()

# Centred, at the picture's size, with the game window disabled under the platform window.
left, top, width, height = launcher.rect(main)
screen_w, screen_h = desktop.width, desktop.height
wq.check((width, height) == (1168, 602), f"the window has the picture's size ({width} x {height})")
wq.check(abs(left - (screen_w - width) // 2) <= 1 and abs(top - (screen_h - height) // 2) <= 1,
         f"the window is centred ({left}, {top})")
game, platform = expect_placement(main, "start")
wq.check(game is not None and game["visible"] and not game["enabled"], "the game window is shown and disabled")
wq.check(platform is not None and platform["visible"], "the platform window is shown")

# Per-pixel alpha: a transparent corner shows the desktop; the picture and the platform
# picture show where they are opaque.
screen = wq.poll(lambda: (lambda s: s if launcher.close(s.pixel(left + 600, top + 40), background.rgb(600, 40))
                          else None)(shot("start")), timeout=5) or shot("start")
wq.check(background.rgba(1, 1)[3] == 0 and screen.pixel(left + 1, top + 1) == desktop.pixel(left + 1, top + 1),
         "a transparent corner shows the desktop")
for x, y in ((600, 40), (200, 300), (1060, 330)):
    wq.check(background.rgba(x, y)[3] == 255 and launcher.close(screen.pixel(left + x, top + y), background.rgb(x, y)),
             f"picture pixel ({x}, {y}) is shown: {screen.pixel(left + x, top + y)} ~ {background.rgb(x, y)}")
expect_platform_shown(main, "start")

# The buttons: hovering and pressing change the picture; the quit question; No keeps everything.
buttons = launcher.buttons(main)
close_button = buttons.get(1000)
wq.check(close_button is not None and (close_button["rect"][2] - close_button["rect"][0],
                                       close_button["rect"][3] - close_button["rect"][1]) == (28, 26),
         "the close button has its picture's size")
print(f"note: buttons at {[(b['rect'][0] - left, b['rect'][1] - top) for i, b in sorted(buttons.items()) if i != 1012]} "
      "in picture pixels")


def button_point(button):
    """A point of the button inside the picture where its three looks differ most."""
    bl, bt, br, _ = button["rect"]
    visible = min(br, left + width) - bl
    x, y = launcher.distinct_point([look.left_part(visible) for look in close_looks])
    return bl + x, bt + y, (x, y)


def shows(look, point, name):
    sx, sy, (px, py) = point
    return wq.poll(lambda: launcher.close(shot(name).pixel(sx, sy), close_looks[look].rgb(px, py)), timeout=5)


if close_button:
    point = button_point(close_button)
    sx, sy, _ = point
    wq.check(shows(0, point, "close-normal"), "the close button shows its normal picture")
    wq.xdotool("mousemove", sx, sy)
    wq.check(shows(1, point, "close-hover"), "resting on the close button shows the hover picture")
    wq.xdotool("mousedown", 1)
    wq.check(shows(2, point, "close-pressed"), "pressing shows the pressed picture")
    wq.xdotool("mousemove", left + 700, top + 560)
    wq.xdotool("mouseup", 1)
    wq.check(shows(0, point, "close-released-outside"), "released outside: the normal picture, no question")
    wq.check(not launcher.questions(), "no question after releasing outside")

    wq.xdotool("mousemove", sx, sy)
    shows(1, point, "close-hover-again")
    wq.xdotool("click", 1)
    box = wq.wait_box("Thin Client", text=launcher.ASK_QUIT)
    wq.check(box is not None and [b[0] for b in box["buttons"]] == [wq.IDYES, wq.IDNO],
             "clicking close asks 'Do you want to exit?' with Yes and No under the title caption")
    if box:
        wq.press(box, wq.IDNO)
    wq.check(wq.poll(lambda: not launcher.questions(), timeout=5) and program.running(),
             "No: the question goes and the client runs on")
    expect_placement(main, "after No")
    expect_platform_shown(main, "after No")

# Escape and Alt+F4 leave the launcher open.
xid = next((i for i in wq.xdotool("search", "--name", "^Thin Client$").split()
            if "1168x602" in wq.xdotool("getwindowgeometry", i)), None)
if xid:
    wq.xdotool("windowfocus", "--sync", xid)
wq.check(xid is not None and wq.xdotool("getwindowfocus").strip() == xid, "the launcher has the keyboard focus")
dummy = launcher.buttons(main).get(1012)
WM_KEYDOWN, WM_SYSCOMMAND, VK_ESCAPE, SC_CLOSE = 0x0100, 0x0112, 0x1B, 0xF060
# Typed keys, and the same requests as messages through the client's own message loop.
for what, act in (("Escape", lambda: wq.xdotool("key", "Escape")),
                  ("Alt+F4", lambda: wq.xdotool("key", "alt+F4")),
                  ("Escape in the queue", lambda: wq.post(dummy["hwnd"] if dummy else main["hwnd"], WM_KEYDOWN, VK_ESCAPE)),
                  ("the system menu's Close", lambda: wq.post(main["hwnd"], WM_SYSCOMMAND, SC_CLOSE))):
    act()
    time.sleep(0.5)
    still = launcher.main_window(main)
    wq.check(program.running() and still is not None and still["visible"] and not launcher.questions(),
             f"{what} leaves the launcher open and asks nothing")

# Dragging by an opaque point moves the window; game and platform windows follow.
wq.xdotool("mousemove", left + 700, top + 560)
wq.xdotool("mousedown", 1)
for step in range(1, 6):
    wq.xdotool("mousemove", left + 700 - 20 * step, top + 560 - 10 * step)
    time.sleep(0.05)
wq.xdotool("mouseup", 1)
moved = wq.poll(lambda: (lambda w: w if w and launcher.rect(w)[:2] == (left - 100, top - 50) else None)(
    launcher.main_window(main)), timeout=5)
wq.check(moved is not None, f"dragging moves the window by (-100, -50) ({launcher.rect(launcher.main_window(main))})")
if moved:
    main = moved
    left, top = left - 100, top - 50
    expect_placement(main, "after the drag")
    expect_platform_shown(main, "after the drag")
    screen = shot("dragged")
    wq.check(launcher.close(screen.pixel(left + 200, top + 300), background.rgb(200, 300)),
             "the picture is drawn at the new place")

# Minimise: the launcher and the windows it owns go; restoring brings them back.
minimize = buttons.get(1001)
if minimize:
    ml, mt, mr, mb = minimize["rect"]
    wq.xdotool("mousemove", ml - 100 + (mr - ml) // 2, mt - 50 + (mb - mt) // 2)
    time.sleep(0.3)
    wq.xdotool("click", 1)
    gone = wq.poll(lambda: (lambda w: w if w and w["style"] & WS_MINIMIZE else None)(launcher.main_window(main)),
                   timeout=5)
    wq.check(gone is not None, "the minimise button minimises the launcher")
    # Windows hides owned windows with their owner; Wine leaves them shown where the
    # launcher's minimised place puts them, below the screen's edge.
    def off_screen(w):
        x, y, w_, h = launcher.rect(w)
        return not w["visible"] or x >= screen_w or y >= screen_h or x + w_ <= 0 or y + h <= 0
    hidden = wq.poll(lambda: all(w is not None and off_screen(w) for w in launcher.parts(main)), timeout=5)
    wq.check(hidden, "the game and platform windows leave the screen with it")
    wq.post(main["hwnd"], 0x0112, SC_RESTORE)
    back = wq.poll(lambda: (lambda w: w if w and not w["style"] & WS_MINIMIZE and w["visible"] else None)(
        launcher.main_window(main)), timeout=5)
    wq.check(back is not None, "restored: the launcher is back")
    if back:
        expect_placement(main, "restored")
        expect_platform_shown(main, "restored")

# Yes ends the client with exit code 0.
wq.check(wq.send(main["hwnd"], wendlow.WM_CLIENT_PING) == 1, "WM_CLIENT_PING from another process is answered with 1")
if close_button:
    sx, sy, _ = button_point(close_button)
    wq.xdotool("mousemove", sx - 100, sy - 50)
    time.sleep(0.3)
    wq.xdotool("click", 1)
    box = wq.wait_box("Thin Client", text=launcher.ASK_QUIT)
    if box:
        wq.press(box, wq.IDYES)
    code = program.wait(20)
    wq.check(box is not None and code == 0, f"Yes ends the client with exit code 0 (got {code})")
wq.done()
