"""What Quillet's scenarios (tests/scenarios/quillet_*.py) share: a private copy of the
program with the stand-in payload files beside it, its texts, and a look into the resources
of a packed installer."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import wq  # noqa: E402

try:
    import pefile
except ImportError:  # the distribution's module, when another Python runs the tests
    sys.path.append("/usr/lib/python3/dist-packages")
    import pefile

PAYLOAD = ["zorOCX.ocx", "npZORNPR.dll", "faultsender.exe"]
FIXTURES = os.path.join(wq.BUILD, "tests", "fixtures", "quillet")
UNPACK = os.path.join(wq.BUILD, "tests", "quillet_unpack.exe")
RT_RCDATA = 10
WM_CLOSE, WM_KEYDOWN, VK_ESCAPE = 0x10, 0x100, 0x1B

EN = {
    "title": "ZOR Web Starter installer",
    "success_msg": "ZOR Web Starter installation succeeded.",
    "status_failed": "Installation failed",
    "install_failed": "ZOR Web Starter installation failed, please close all the browsers and thin-client "
                      "then retry again.",
    "ask_quit": "Do want to cancel the installation?",
    "multi_instalce": "Another ZOR Web Starter installation has been running",
}
ZH_CN = {"title": "ZOR游戏登陆器安装程序", "multi_instalce": "已有ZOR游戏登陆器安装程序正在运行，只能同时运行一个安装程序"}


def folder(name):
    """A fresh folder holding Quillet.exe and the stand-in payload files."""
    work = wq.workdir(name)
    shutil.copy(os.path.join(wq.BUILD, "Quillet.exe"), work)
    for f in PAYLOAD:
        shutil.copy(os.path.join(FIXTURES, f), work)
    return work


def quillet(work, *args, lang="en_US.UTF-8"):
    return wq.start(os.path.join(work, "Quillet.exe"), *args, cwd=work, LANG=lang, LC_ALL=lang)


def answer(caption, text, button=wq.IDOK, timeout=30):
    """Waits for the box and presses its button; whether it came."""
    box = wq.wait_box(caption, text, timeout=timeout)
    if not box:
        return False
    return wq.press(box, button)


def payload_resources(path):
    """RCDATA resources of a program file: upper-case name -> (language, bytes)."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    found = {}
    kinds = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
    for kind in kinds:
        if kind.id != RT_RCDATA:
            continue
        for entry in kind.directory.entries:
            for lang in entry.directory.entries:
                data = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                found[str(entry.name).upper() if entry.name else str(entry.id)] = (lang.id, data)
    pe.close()
    return found


def file_info(path):
    """The directory text of a packed file, or None; with its NUL checked and removed."""
    res = payload_resources(path).get("FILE_INFO")
    if not res:
        return None
    text = res[1].decode("utf-16-le")
    return text[:-1] if text.endswith("\0") else "missing NUL: " + text
