#!/usr/bin/env bash
# Configures and builds the three trees: build/native, build/i686, build/x86_64
# (BUILD_DIR names another folder for them, for a second working copy of the trees).
# Expects the packages and the dependency cache (tools/install-packages.sh, tools/build-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${DEPS_CACHE:-/var/cache/wendlow-quillet-deps}
jobs=$(nproc)
out=${BUILD_DIR:-$root/build}

configure() {
  local dir=$1; shift
  # Configured every time: a module's new CMakeLists.txt is only seen by a fresh configure.
  cmake -S "$root" -B "$out/$dir" -G "Unix Makefiles" -DDEPS_CACHE="$cache" "$@" >/dev/null
}

configure native -DCMAKE_BUILD_TYPE=Debug
configure i686 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
configure x86_64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake"
for dir in native x86_64 i686; do
  echo "build: $dir"
  cmake --build "$out/$dir" -j "$jobs" -- --no-print-directory | grep -Ev '^\[ *[0-9]+%\]|^Consolidate|^Scanning|^Built target' || true
  test "${PIPESTATUS[0]}" -eq 0
done
