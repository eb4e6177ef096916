"""Wendlow's launcher seen from outside: its windows, the skin pictures it should show,
and comparing screen pixels with them."""
import os
import subprocess

import wendlow
import wq

SKIN = os.path.join(wq.SOURCE, "resources", "thinclient", "skin")
OPENING = (386, 146, 575, 330)
GAME_CLASS = "WendlowGameWindow"
WS_CAPTION = 0x00C00000
ASK_QUIT = "Do you want to exit?"


class Picture:
    """A skin picture's RGBA pixels."""

    def __init__(self, name):
        path = os.path.join(SKIN, name)
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True,
                              timeout=30).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True,
                                   timeout=30).stdout

    def left_part(self, width):
        """The picture's left columns only."""
        part = Picture.__new__(Picture)
        part.width, part.height = width, self.height
        part.data = b"".join(self.data[y * self.width * 4:(y * self.width + width) * 4] for y in range(self.height))
        return part

    def rgba(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.data[i:i + 4])

    def rgb(self, x, y):
        return self.rgba(x, y)[:3]


def close(a, b, tolerance=10):
    return a is not None and b is not None and all(abs(p - q) <= tolerance for p, q in zip(a, b))


def distinct_point(pictures):
    """The pixel where these same-sized pictures differ most from one another."""
    best, best_score = (0, 0), -1
    first = pictures[0]
    for y in range(first.height):
        for x in range(first.width):
            colours = [p.rgb(x, y) for p in pictures]
            score = min(sum(abs(a - b) for a, b in zip(colours[i], colours[j]))
                        for i in range(len(colours)) for j in range(i + 1, len(colours)))
            if score > best_score:
                best, best_score = (x, y), score
    return best


def rect(window):
    left, top, right, bottom = window["rect"]
    return left, top, right - left, bottom - top


def owned(main, cls=None):
    """The windows the main window owns (the game and platform windows)."""
    return [w for w in wq.windows(cls=cls) if w["owner"] == main["hwnd"]]


def parts(main):
    """(game window, platform window) owned by the main window, as they are now. The
    platform window is the owned dialog without a caption (the update dialog has one)."""
    game = platform = None
    for w in owned(main):
        if w["class"] == GAME_CLASS:
            game = w
        elif w["class"] == "#32770" and not w["style"] & WS_CAPTION:
            platform = w
    return game, platform


def questions():
    """The quit questions on the screen."""
    return [b for b in wq.boxes("Thin Client") if ASK_QUIT in b["texts"]]


def buttons(main):
    """Control id -> child window record of the main window."""
    return {c["id"]: c for c in wq.wintool("children", main["hwnd"]) or []}


def main_window(main):
    found = [w for w in wq.windows() if w["hwnd"] == main["hwnd"]]
    return found[0] if found else None


def start(name, server, **extra_env):
    """A client whose update check stays running (its version document never comes) and its main window."""
    server.serve("/version.xml", body=b"", delay=120)
    exe = wendlow.install(name, {"version": server.url("/version.xml"), "entry": "http://127.0.0.1:9/e?mac=%s",
                                 "pm": "null"})
    program = wq.start(exe, LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8", **extra_env)
    return program, wendlow.wait_main_window(timeout=20)
