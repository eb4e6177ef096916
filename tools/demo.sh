#!/usr/bin/env bash
# Builds the programs and runs Wendlow under Wine against the local demo portal. On the
# user's X display when there is one; otherwise on a private Xvfb, saving screenshots to
# build/demo/screenshots. Ends when the client ends (or, without a display, after a minute).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-packages.sh"
bash "$root/tools/build-deps.sh"
bash "$root/tools/build.sh"

demo="$root/build/demo"
mkdir -p "$demo/screenshots"
cp "$root/build/x86_64/Wendlow.exe" "$demo/"
cat > "$demo/wendlow.data" <<'DATA'
[GENERAL]
version=http://127.0.0.1:8731/vra/wendlow_version.xml
entry=http://127.0.0.1:8731/vra/thin_entry.html?mac=%s
pm=http://127.0.0.1:8731/pm/notify?mac=%s
DATA

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  python3 "$root/tests/harness/session.py" down "$demo/wine" >/dev/null 2>&1 || true
}
trap cleanup EXIT

python3 "$root/tools/demo_portal.py" 8731 &
pids+=($!)

userDisplay=${DISPLAY:-}
python3 "$root/tests/harness/session.py" up "$demo/wine" >/dev/null
# shellcheck disable=SC1091
source "$demo/wine/env.sh"
# The browser plug-in is built elsewhere: the demo registers the test suite's stand-in control,
# which reports the version the demo portal names, so the client finds itself current.
/usr/lib/wine/wine64 regsvr32 /s "$root/build/x86_64/tests/fixtures/thinclient/zorOCX.ocx" >/dev/null 2>&1 || true
export WENDLOW_TEST_PLUGIN_VERSION=3.1.0.7
if [ -n "$userDisplay" ]; then
  export DISPLAY="$userDisplay"
  echo "demo: Wendlow on display $DISPLAY; close it to end the demo"
  /usr/lib/wine/wine64 "$demo/Wendlow.exe" || true
else
  echo "demo: no display; running on private Xvfb $DISPLAY, screenshots in $demo/screenshots"
  /usr/lib/wine/wine64 "$demo/Wendlow.exe" &
  client=$!
  pids+=($client)
  for i in 1 2 3 4 5 6; do
    sleep 5
    import -display "$DISPLAY" -window root "$demo/screenshots/wendlow-$i.png" || true
    kill -0 "$client" 2>/dev/null || break
  done
  ls "$demo/screenshots"
fi
