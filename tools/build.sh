#!/usr/bin/env bash
# Configures and builds the three trees: build/native, build/i686, build/x86_64.
# Expects the packages and the dependency cache (tools/install-packages.sh, tools/build-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${DEPS_CACHE:-/var/cache/wendlow-quillet-deps}
jobs=$(nproc)

configure() {
  local dir=$1; shift
  if [ ! -f "$root/build/$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build/$dir" -G "Unix Makefiles" -DDEPS_CACHE="$cache" "$@" >/dev/null
  fi
}

configure native -DCMAKE_BUILD_TYPE=Debug
configure i686 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
configure x86_64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake"
for dir in native x86_64 i686; do
  echo "build: $dir"
  cmake --build "$root/build/$dir" -j "$jobs" -- --no-print-directory | grep -Ev '^\[ *[0-9]+%\]|^Consolidate|^Scanning|^Built target' || true
  test "${PIPESTATUS[0]}" -eq 0
done
