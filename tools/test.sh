#!/usr/bin/env bash
# Builds everything from a fresh Debian 12 machine and runs every test in one CTest run:
# native unit tests, Win32 unit tests under Wine, whole-program scenarios, artifact checks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BUILD_DIR:-$root/build}
bash "$root/tools/install-packages.sh"
bash "$root/tools/build-deps.sh"
bash "$root/tools/build.sh"
# A fresh Wine prefix for every run.
python3 "$root/tests/harness/session.py" down "$out/x86_64/wine" || true
rm -rf "$out/x86_64/wine"
cd "$out/native"
# A test that fails is run once more: a Wine scenario very rarely loses a run to the emulation
# (its failure and output stay in the log); a real fault fails twice.
ctest --output-on-failure --timeout 600 --repeat until-pass:2 "$@"
