#!/usr/bin/env bash
# The launcher's recomposition benchmark under Wine (not a test: nothing here is timed by the
# test suite): Compose of the 1168 x 602 surface after a button's picture changed, against a
# bare GDI+ draw plus UpdateLayeredWindow of the same picture, in one run (target: ratio <= 1.5).
# Expects the trees built (tools/build.sh; BUILD_DIR as there). ROUNDS sets the number of rounds.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tree=${BUILD_DIR:-$root/build}/x86_64
cmake "$tree" >/dev/null  # sees test folders added since the last configure
cmake --build "$tree" --target launcher_bench -j "$(nproc)" -- --no-print-directory >/dev/null

# A Wine session of its own, so that a test run in the same tree is left alone.
state="$tree/bench-wine"
python3 "$root/tests/harness/session.py" up "$state" >/dev/null
trap 'python3 "$root/tests/harness/session.py" down "$state"' EXIT
# shellcheck disable=SC1091
source "$state/env.sh"
"$WINELOADER" "$tree/tests/launcher_bench.exe" "${ROUNDS:-100}"
