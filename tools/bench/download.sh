#!/usr/bin/env bash
# Wendlow's download throughput, in one run (not a test: nothing here is timed by the test
# suite): DownloadToFile of a 100 MB file from a loopback server, in the x86_64 build under
# Wine, against curl -o of the same file from the same server (target: ratio >= 0.95).
# Expects the trees built (tools/build.sh); BUILD_DIR names another build folder, ROUNDS the
# runs of each side (the best counts).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
out="$build/bench/download"
rounds=${ROUNDS:-3}
mkdir -p "$out/www"

cmake --build "$build/x86_64" --target download_bench -j "$(nproc)" -- --no-print-directory >/dev/null
[ -f "$out/www/body.bin" ] || head -c $((100 << 20)) /dev/urandom > "$out/www/body.bin"

state="$out/wine"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  python3 "$root/tests/harness/session.py" down "$state" >/dev/null 2>&1 || true
}
trap cleanup EXIT

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/www" >/dev/null 2>&1 &
pids+=($!)
url="http://127.0.0.1:$port/body.bin"
for _ in $(seq 50); do curl -sf -o /dev/null -r 0-0 "$url" && break; sleep 0.1; done

python3 "$root/tests/harness/session.py" up "$state" >/dev/null
# shellcheck disable=SC1091
source "$state/env.sh"
/usr/lib/wine/wine64 "$build/x86_64/tests/download_bench.exe" "$url" 'Z:\dev\null' 1 >/dev/null  # warm-up

curlBest=
for _ in $(seq "$rounds"); do
  t=$(curl -s -o "$out/curl.bin" -w '%{time_total}' "$url")
  curlBest=$(python3 -c "import sys; a, b = sys.argv[1], float(sys.argv[2]); print(b if not a else min(float(a), b))" "$curlBest" "$t")
done
ours=$(/usr/lib/wine/wine64 "$build/x86_64/tests/download_bench.exe" "$url" "Z:${out//\//\\}\\ours.bin" "$rounds" | tr -d '\r')
cmp -s "$out/www/body.bin" "$out/ours.bin" || { echo "DownloadToFile wrote another file"; exit 1; }

python3 - "$curlBest" "$ours" <<'PY'
import sys
curl, ours = float(sys.argv[1]), float(sys.argv[2])
mb = 100.0
ratio = curl / ours
print(f"DownloadToFile {mb / ours:8.1f} MB/s   curl -o {mb / curl:8.1f} MB/s   ratio {ratio:.3f}",
      "ok" if ratio >= 0.95 else "BELOW 0.95")
sys.exit(0 if ratio >= 0.95 else 1)
PY
