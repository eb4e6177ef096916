#!/usr/bin/env bash
# Cross-builds the static libraries that Debian ships no MinGW build of (libcurl,
# libwebp's decoder, the LZMA SDK's C code) and GoogleTest, for both MinGW targets,
# into a cache outside the work tree. A target whose stamp exists is reused.
#   DEPS_CACHE  where the cache lives (default /var/cache/wendlow-quillet-deps)
set -euo pipefail

cache=${DEPS_CACHE:-/var/cache/wendlow-quillet-deps}
jobs=$(nproc)
mkdir -p "$cache/src"

log() { echo "build-deps: $*"; }

fetchSources() {
  [ -f "$cache/src/.fetched" ] && [ -n "$(srcDir curl)" ] && [ -n "$(srcDir libwebp)" ] && [ -n "$(srcDir 7zip)" ] && return 0
  log "fetching source packages"
  ( cd "$cache/src" && rm -rf ./* && apt-get source -q curl libwebp 7zip >/dev/null 2>&1 ) \
    || { echo "build-deps: apt-get source failed (are deb-src entries enabled? run tools/install-packages.sh)" >&2; exit 1; }
  touch "$cache/src/.fetched"
}

srcDir() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n 1; }

sectionFlags="-ffunction-sections -fdata-sections"

buildCurl() {
  local arch=$1 prefix=$2 tc=$3
  [ -f "$prefix/.curl" ] && [ -f "$prefix/lib/libcurl.a" ] && [ -f "$prefix/lib/cmake/CURL/CURLConfig.cmake" ] && return 0
  log "curl for $arch"
  local b="$cache/build/curl-$arch"
  rm -rf "$b"
  cmake -S "$(srcDir curl)" -B "$b" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$tc" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_C_FLAGS="$sectionFlags" \
    -DBUILD_SHARED_LIBS=OFF -DHTTP_ONLY=ON -DCURL_ENABLE_SSL=OFF -DCURL_USE_OPENSSL=OFF \
    -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF -DCURL_USE_LIBPSL=OFF -DUSE_LIBIDN2=OFF \
    -DUSE_WIN32_IDN=OFF -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF \
    -DCURL_USE_GSSAPI=OFF -DENABLE_UNIX_SOCKETS=OFF -DCURL_DISABLE_NTLM=ON \
    -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_CURL_MANUAL=OFF -DCURL_LTO=OFF \
    -DCURL_TARGET_WINDOWS_VERSION=0x0601 -DENABLE_THREADED_RESOLVER=ON >"$b.log" 2>&1 \
    || { tail -40 "$b.log"; exit 1; }
  cmake --build "$b" -j "$jobs" >>"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  touch "$prefix/.curl"
}

buildWebp() {
  local arch=$1 prefix=$2 tc=$3
  [ -f "$prefix/.webp" ] && [ -f "$prefix/lib/libwebpdecoder.a" ] && [ -f "$prefix/include/webp/decode.h" ] && return 0
  log "libwebp decoder for $arch"
  local b="$cache/build/webp-$arch"
  rm -rf "$b"
  cmake -S "$(srcDir libwebp)" -B "$b" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$tc" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_C_FLAGS="$sectionFlags" -DBUILD_SHARED_LIBS=OFF \
    -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
    -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
    -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF \
    -DWEBP_ENABLE_SIMD=ON >"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  cmake --build "$b" -j "$jobs" --target webpdecoder >>"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  mkdir -p "$prefix/lib" "$prefix/include/webp"
  cp "$b/libwebpdecoder.a" "$prefix/lib/"
  cp "$(srcDir libwebp)/src/webp/decode.h" "$(srcDir libwebp)/src/webp/types.h" "$prefix/include/webp/"
  touch "$prefix/.webp"
}

lzmaFiles="Lzma86Enc.c Lzma86Dec.c LzmaLib.c Bra86.c LzmaEnc.c LzmaDec.c LzFind.c LzFindMt.c LzFindOpt.c Threads.c CpuArch.c Alloc.c"
lzmaHeaders="Lzma86.h LzmaLib.h LzmaEnc.h LzmaDec.h Bra.h 7zTypes.h 7zWindows.h Compiler.h CpuArch.h Alloc.h Threads.h LzFind.h LzFindMt.h LzHash.h Precomp.h"

# cc: the C compiler; prefix: where lib/liblzmasdk.a and include/lzma go.
buildLzma() {
  local arch=$1 prefix=$2 cc=$3 ar=$4
  [ -f "$prefix/.lzma" ] && [ -f "$prefix/lib/liblzmasdk.a" ] && [ -f "$prefix/include/lzma/Lzma86.h" ] && return 0
  log "LZMA SDK for $arch"
  local s b
  s="$(srcDir 7zip)/C"
  b="$cache/build/lzma-$arch"
  rm -rf "$b"; mkdir -p "$b" "$prefix/lib" "$prefix/include/lzma"
  for f in $lzmaFiles; do
    $cc -Os $sectionFlags -c "$s/$f" -o "$b/${f%.c}.o"
  done
  rm -f "$prefix/lib/liblzmasdk.a"
  $ar rcs "$prefix/lib/liblzmasdk.a" "$b"/*.o
  for h in $lzmaHeaders; do [ -f "$s/$h" ] && cp "$s/$h" "$prefix/include/lzma/"; done
  touch "$prefix/.lzma"
}

buildGtest() {
  local arch=$1 prefix=$2 tc=$3
  [ -f "$prefix/.gtest" ] && [ -f "$prefix/lib/libgtest.a" ] && [ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  log "GoogleTest for $arch"
  local b="$cache/build/gtest-$arch"
  rm -rf "$b"
  cmake -S /usr/src/googletest -B "$b" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$tc" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON \
    -Dgtest_disable_pthreads=OFF >"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  cmake --build "$b" -j "$jobs" >>"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -40 "$b.log"; exit 1; }
  touch "$prefix/.gtest"
}

here=$(cd "$(dirname "$0")/.." && pwd)
fetchSources
for arch in i686 x86_64; do
  prefix="$cache/$arch"
  tc="$here/cmake/mingw-$arch.cmake"
  mkdir -p "$prefix"
  buildLzma "$arch" "$prefix" "$arch-w64-mingw32-gcc-posix" "$arch-w64-mingw32-ar"
  buildWebp "$arch" "$prefix" "$tc"
  buildGtest "$arch" "$prefix" "$tc"
  buildCurl "$arch" "$prefix" "$tc"
done
# The native build compiles the LZMA SDK from the fetched sources directly.
ln -sfn "$(srcDir 7zip)/C" "$cache/lzma-src"
log "ready in $cache"
