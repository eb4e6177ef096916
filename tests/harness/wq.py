"""Whole-program scenarios under Wine: start our programs in the run's private prefix,
watch their windows and message boxes, answer them, read pixels, and serve and record HTTP.

Scenario scripts import this module (tests/scenarios put tests/harness on sys.path) and use
`check` for their assertions; a scenario ends with `done()`, which prints its summary line.
"""
import atexit
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import session as _session  # noqa: E402

BUILD = os.environ.get("WQ_BUILD", os.path.join(HERE, "..", "..", "build", "x86_64"))
SOURCE = os.environ.get("WQ_SOURCE", os.path.join(HERE, "..", ".."))
STATE = os.environ.get("WQ_WINE_STATE", os.path.join(BUILD, "wine"))
WINTOOL = os.path.join(BUILD, "tests", "wintool.exe")

IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO = 1, 2, 3, 4, 5, 6, 7

_started = []
_failures = []
_checks = [0]


def env(**extra):
    """The environment of a Wine process of this run, with extra variables."""
    info = _session.up(STATE)
    e = _session.wine_env(STATE, info["display"])
    e.update({k: str(v) for k, v in extra.items()})
    return e


def display():
    return _session.up(STATE)["display"]


def to_windows_path(path):
    """The Wine path of a Linux path (drive Z: maps the root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Program:
    """A Windows program started under Wine; stopped at exit if still running."""

    def __init__(self, exe, args=(), cwd=None, extra_env=None):
        self.exe = exe
        out = tempfile.NamedTemporaryFile(prefix="wq-", suffix=".log", delete=False)
        self.log = out.name
        self.proc = subprocess.Popen([_session.WINE, exe, *args], cwd=cwd or os.path.dirname(exe),
                                     env=env(**(extra_env or {})), stdin=subprocess.DEVNULL,
                                     stdout=out, stderr=subprocess.STDOUT)
        out.close()
        self.started = time.time()
        _started.append(self)

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait(self, timeout=20):
        """The exit code, or None when the program still runs after timeout seconds."""
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.running():
            self.proc.kill()
            self.proc.wait(timeout=10)

    def output(self):
        with open(self.log, errors="replace") as f:
            return f.read()


def start(exe, *args, cwd=None, **extra_env):
    return Program(exe, args, cwd, extra_env)


def _stop_all():
    for p in _started:
        try:
            p.stop()
        except Exception:
            pass


atexit.register(_stop_all)


def wintool(*args, timeout=20):
    """Runs the suite's helper in the prefix; returns the JSON objects it prints, or None on failure."""
    # Output through a file: Wine processes it may start outlive it and would hold a pipe open.
    with tempfile.TemporaryFile() as out:
        try:
            r = subprocess.run([_session.WINE, WINTOOL, *[str(a) for a in args]], env=env(),
                               stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.DEVNULL, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        out.seek(0)
        text = out.read().decode("utf-8", "replace")
    if r.returncode != 0:
        return None
    return [json.loads(line) for line in text.splitlines() if line.startswith("{")]


def windows(title=None, pid=None, visible=None, cls=None):
    found = wintool("windows") or []
    return [w for w in found
            if (title is None or w["title"] == title) and (cls is None or w["class"] == cls)
            and (visible is None or w["visible"] == visible)]


def boxes(caption=None):
    found = wintool("boxes") or []
    return [b for b in found if caption is None or b["caption"] == caption]


def poll(fn, timeout=15, interval=0.1):
    """Calls fn until it returns something true; that value, or None after timeout seconds."""
    end = time.time() + timeout
    while True:
        value = fn()
        if value:
            return value
        if time.time() > end:
            return None
        time.sleep(interval)


def wait_window(title=None, timeout=15, visible=True, cls=None):
    found = poll(lambda: windows(title=title, visible=visible, cls=cls), timeout)
    return found[0] if found else None


def wait_box(caption=None, text=None, timeout=15):
    """The first visible message box with this caption (and text, when given)."""
    def find():
        for b in boxes(caption):
            if text is None or text in b["texts"]:
                return b
        return None
    return poll(find, timeout)


def box_text(box):
    return box["texts"][-1] if box and box["texts"] else None


def press(box, button):
    """Clicks a box's button by id (IDOK ...) or by its text."""
    if isinstance(button, str):
        ids = [i for i, label in box["buttons"] if label.replace("&", "") == button]
        if not ids:
            raise AssertionError(f"no button {button!r} in {box}")
        button = ids[0]
    return wintool("press", box["hwnd"], button) is not None


def send(hwnd, msg, wparam=0, lparam=0):
    out = wintool("send", hwnd, msg, wparam, lparam)
    return out[0]["result"] if out else None


def post(hwnd, msg, wparam=0, lparam=0):
    return wintool("post", hwnd, msg, wparam, lparam) is not None


def xdotool(*args):
    return subprocess.run(["xdotool", *[str(a) for a in args]], env=env(), capture_output=True, timeout=20,
                          stdin=subprocess.DEVNULL).stdout.decode()


def screenshot(path):
    subprocess.run(["import", "-display", display(), "-window", "root", path], check=True, timeout=30,
                   stdin=subprocess.DEVNULL, capture_output=True)
    return Image(path)


class Image:
    """Pixels of a screenshot, read through a PPM conversion."""

    def __init__(self, path):
        self.path = path
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True,
                              timeout=30).stdout
        parts = data.split(maxsplit=4)
        self.width, self.height = int(parts[1]), int(parts[2])
        self.pixels = parts[4][:self.width * self.height * 3]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])


# --- the recording HTTP server -------------------------------------------------------------

class Route:
    def __init__(self, status=200, body=b"", headers=None, delay=0.0, chunked=False, rate=None):
        self.status, self.body, self.headers = status, body, dict(headers or {})
        self.delay, self.chunked, self.rate = delay, chunked, rate


class RecordingServer:
    """Serves fixed answers on 127.0.0.1 and records every request (method, path, headers)."""

    def __init__(self, port=0):
        self.routes = {}
        self.requests = []
        self.lock = threading.Lock()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_GET(self):
                with server.lock:
                    server.requests.append({"method": "GET", "path": self.path, "headers": dict(self.headers),
                                            "time": time.time()})
                route = server.routes.get(self.path) or server.routes.get(self.path.split("?")[0]) \
                    or Route(404, b"not found")
                if route.delay:
                    time.sleep(route.delay)
                body = route.body if isinstance(route.body, bytes) else route.body.encode()
                try:
                    self.send_response(route.status)
                    for k, v in route.headers.items():
                        self.send_header(k, v)
                    if route.chunked:
                        self.send_header("Connection", "close")
                        self.end_headers()
                    else:
                        self.send_header("Content-Length", str(len(body)))
                        self.end_headers()
                    step = route.rate or len(body) or 1
                    for i in range(0, len(body), step):
                        self.wfile.write(body[i:i + step])
                        self.wfile.flush()
                        if route.rate:
                            time.sleep(0.1)
                    if route.chunked:
                        self.close_connection = True
                except (BrokenPipeError, ConnectionResetError):
                    pass

        class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True
            allow_reuse_address = True

        self.httpd = Server(("127.0.0.1", port), Handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        atexit.register(self.close)

    def url(self, path="/"):
        return f"http://127.0.0.1:{self.port}{path}"

    def serve(self, path, **route):
        self.routes[path] = Route(**route)

    def requested(self, prefix):
        with self.lock:
            return [r for r in self.requests if r["path"].startswith(prefix)]

    def close(self):
        try:
            self.httpd.shutdown()
            self.httpd.server_close()
        except Exception:
            pass


# --- assertions and the summary -------------------------------------------------------------

def check(condition, what):
    _checks[0] += 1
    if condition:
        print(f"ok   {what}")
    else:
        print(f"FAIL {what}")
        _failures.append(what)
    return condition


def workdir(name):
    """A fresh folder of this scenario under the build tree."""
    path = os.path.join(BUILD, "scenario-work", name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def done():
    passed = _checks[0] - len(_failures)
    _stop_all()
    print(f"{passed} passed, {len(_failures)} failed")
    sys.exit(1 if _failures else 0)
