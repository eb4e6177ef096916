#!/usr/bin/env bash
# Wendlow's download throughput, in one run (not a test: nothing here is timed by the test
# suite): DownloadToFile of a 100 MB file from a loopback server, in the x86_64 build under
# Wine, against curl -o of the same file from the same server. The target (ratio >= 0.95) is
# judged against curl's own program built for Windows from the same curl sources and run the
# same way under Wine, so that both sides pay Wine's socket and file costs; the machine's native
# curl is printed beside it for reference. Expects the trees built (tools/build.sh) and the
# dependency cache; BUILD_DIR names another build folder, ROUNDS the runs of each side (the best
# counts). The first run builds curl's program once (a few minutes).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
out="$build/bench/download"
rounds=${ROUNDS:-3}
mkdir -p "$out/www"

cmake --build "$build/x86_64" --target download_bench -j "$(nproc)" -- --no-print-directory >/dev/null
cache=${DEPS_CACHE:-/var/cache/wendlow-quillet-deps}
curlExe="$out/curl-tool/src/curl.exe"
if [ ! -f "$curlExe" ]; then
  echo "building curl's program for Windows (once)"
  curlSrc=$(find "$cache/src" -maxdepth 1 -type d -name 'curl-*' | head -n 1)
  cmake -S "$curlSrc" -B "$out/curl-tool" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DHTTP_ONLY=ON -DCURL_ENABLE_SSL=OFF -DCURL_USE_OPENSSL=OFF \
    -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF -DCURL_USE_LIBPSL=OFF -DUSE_LIBIDN2=OFF -DUSE_WIN32_IDN=OFF \
    -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DCURL_USE_GSSAPI=OFF \
    -DENABLE_UNIX_SOCKETS=OFF -DCURL_DISABLE_NTLM=ON -DBUILD_CURL_EXE=ON -DBUILD_TESTING=OFF \
    -DENABLE_CURL_MANUAL=OFF -DCMAKE_EXE_LINKER_FLAGS=-static >"$out/curl-tool.log" 2>&1
  cmake --build "$out/curl-tool" --target curl -j "$(nproc)" >>"$out/curl-tool.log" 2>&1
fi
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

best() { python3 -c "import sys; print(min(float(t) for t in sys.argv[1:]))" "$@"; }
native=()
wineCurl=()
for _ in $(seq "$rounds"); do
  native+=("$(curl -s -o "$out/curl.bin" -w '%{time_total}' "$url")")
  wineCurl+=("$(/usr/lib/wine/wine64 "$curlExe" -s -o "Z:${out//\//\\}\\curl-wine.bin" -w '%{time_total}' "$url" | tr -d '\r')")
done
ours=$(/usr/lib/wine/wine64 "$build/x86_64/tests/download_bench.exe" "$url" "Z:${out//\//\\}\\ours.bin" "$rounds" | tr -d '\r')
cmp -s "$out/www/body.bin" "$out/ours.bin" || { echo "DownloadToFile wrote another file"; exit 1; }
cmp -s "$out/www/body.bin" "$out/curl-wine.bin" || { echo "curl under Wine wrote another file"; exit 1; }

python3 - "$(best "${wineCurl[@]}")" "$ours" "$(best "${native[@]}")" <<'PY'
import sys
curl, ours, native = (float(a) for a in sys.argv[1:4])
mb = 100.0
ratio = curl / ours
print(f"DownloadToFile {mb / ours:8.1f} MB/s   curl -o under Wine {mb / curl:8.1f} MB/s   ratio {ratio:.3f}",
      "ok" if ratio >= 0.95 else "BELOW 0.95")
print(f"(native curl -o {mb / native:8.1f} MB/s, ratio {native / ours:.3f}: Wine's own cost included)")
sys.exit(0 if ratio >= 0.95 else 1)
PY
