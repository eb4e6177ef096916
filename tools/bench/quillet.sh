#!/usr/bin/env bash
# Quillet's benchmarks, in one run (not a test: nothing here is timed by the test suite):
#  1. pack and extract throughput of the payload encodings on a 10 MB executable-like input,
#     against the bare LZMA SDK calls with the same settings (target: ratio >= 0.95);
#  2. the size of build/i686/Quillet.exe against a bare program built the same way that holds
#     only the C++ runtime, the LZMA SDK and the common controls (target: <= 1.10 x).
# Expects the trees built (tools/build.sh). I686_CXX and QUILLET_EXE override the compiler and
# the program measured.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${DEPS_CACHE:-/var/cache/wendlow-quillet-deps}
out="$root/build/bench"
mkdir -p "$out"

echo "== throughput"
# An optimised native build of its own: the test tree is a debug build.
if [ ! -f "$out/native/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$out/native" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DDEPS_CACHE="$cache" >/dev/null
fi
cmake --build "$out/native" --target quillet_bench -j "$(nproc)" -- --no-print-directory >/dev/null
# x86 machine code in bulk: the i686 toolchain's own static libraries, cut to 10 MB.
input="$out/executable-like.bin"
if [ ! -f "$input" ]; then
  find /usr/lib/gcc/i686-w64-mingw32 /usr/i686-w64-mingw32/lib -name '*.a' -size +100k 2>/dev/null | sort |
    xargs cat 2>/dev/null | head -c $((10 << 20)) > "$input" || true  # head cuts the pipe short on purpose
fi
throughput=0
"$out/native/installer/quillet_bench" "$input" "${ROUNDS:-3}" || throughput=$?

echo "== size"
# The same compiler and flags as Quillet's own code in the i686 tree's MinSizeRel build.
cxx=${I686_CXX:-i686-w64-mingw32-g++-posix}
program_file=${QUILLET_EXE:-$root/build/i686/Quillet.exe}
"$cxx" -std=c++17 -Os -DNDEBUG -ffunction-sections -fdata-sections -fno-rtti -fno-ipa-sra \
  -fno-exceptions -fno-asynchronous-unwind-tables -DUNICODE -D_UNICODE \
  -I"$cache/i686/include/lzma" "$root/tools/bench/quillet_floor.cpp" -o "$out/quillet_floor.exe" \
  -s -static -Wl,--gc-sections -municode -mwindows "$cache/i686/lib/liblzmasdk.a" -lcomctl32
program=$(stat -c %s "$program_file")
floor=$(stat -c %s "$out/quillet_floor.exe")
python3 - "$program" "$floor" <<'PY'
import sys
program, floor = int(sys.argv[1]), int(sys.argv[2])
ratio = program / floor
print(f"Quillet.exe {program} bytes, floor {floor} bytes, ratio {ratio:.3f}",
      "ok" if ratio <= 1.10 else "ABOVE 1.10")
PY
exit "$throughput"
