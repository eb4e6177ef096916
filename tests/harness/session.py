#!/usr/bin/env python3
"""Brings up and tears down what the Windows tests of one run share: a private Wine prefix,
its persistent wineserver and a private Xvfb on a free display.

    session.py up STATE_DIR     idempotent; writes STATE_DIR/env.sh and STATE_DIR/session.json
    session.py down STATE_DIR   stops exactly the processes that 'up' started
"""
import fcntl
import json
import os
import signal
import subprocess
import sys
import time

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"


def wine_env(state, display):
    env = dict(os.environ)
    env.update({
        "WINEPREFIX": os.path.join(state, "prefix"),
        "WINELOADER": WINE,
        "WINESERVER": WINESERVER,
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": "mscoree=;mshtml=",
        "WINEARCH": "win64",
        "DISPLAY": display,
    })
    return env


def alive(pid):
    try:
        os.kill(pid, 0)
    except OSError:
        return False
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split()[2] != "Z"
    except OSError:
        return False


def free_display():
    for n in range(90, 400):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise RuntimeError("no free X display")


def start_xvfb(state):
    for _ in range(5):
        n = free_display()
        log = open(os.path.join(state, "xvfb.log"), "wb")
        proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return proc.pid, f":{n}"
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        if proc.poll() is None:
            proc.kill()
    raise RuntimeError("Xvfb did not start")


def run_wine(env, *args, timeout=120):
    subprocess.run([WINE, *args], env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout, check=False)


def make_prefix(env):
    boot = dict(env, WINEDLLOVERRIDES="mscoree=")
    subprocess.run([WINE, "wineboot", "-i"], env=boot, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=True)
    # Without a window manager Wine waits 2 s whenever a captioned window goes away.
    run_wine(env, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/t", "REG_SZ", "/d", "N", "/f")
    subprocess.run([WINESERVER, "-w"], env=env, timeout=120, check=False)


def up(state):
    os.makedirs(state, exist_ok=True)
    with open(os.path.join(state, "lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        info_path = os.path.join(state, "session.json")
        info = {}
        if os.path.exists(info_path):
            with open(info_path) as f:
                info = json.load(f)
        if not info.get("xvfb") or not alive(info["xvfb"]):
            info["xvfb"], info["display"] = start_xvfb(state)
        env = wine_env(state, info["display"])
        if not os.path.exists(os.path.join(state, "prefix", "system.reg")):
            make_prefix(env)
        if not info.get("wineserver") or not alive(info["wineserver"]):
            server = subprocess.Popen([WINESERVER, "-f", "-p"], env=env, stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            info["wineserver"] = server.pid
        with open(info_path, "w") as f:
            json.dump(info, f)
        with open(os.path.join(state, "env.sh"), "w") as f:
            for k in ("WINEPREFIX", "WINELOADER", "WINESERVER", "WINEDEBUG", "WINEDLLOVERRIDES", "WINEARCH", "DISPLAY"):
                f.write(f"export {k}='{env[k]}'\n")
    return info


def down(state):
    info_path = os.path.join(state, "session.json")
    if not os.path.exists(info_path):
        return
    with open(info_path) as f:
        info = json.load(f)
    env = wine_env(state, info.get("display", ":0"))
    subprocess.run([WINESERVER, "-k"], env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60, check=False)
    for key in ("wineserver", "xvfb"):
        pid = info.get(key)
        if pid and alive(pid):
            os.kill(pid, signal.SIGTERM)
            for _ in range(40):
                if not alive(pid):
                    break
                time.sleep(0.05)
            if alive(pid):
                os.kill(pid, signal.SIGKILL)
    os.remove(info_path)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("up", "down"):
        sys.exit(__doc__)
    (up if sys.argv[1] == "up" else down)(os.path.abspath(sys.argv[2]))
