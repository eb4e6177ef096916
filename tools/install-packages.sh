#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Safe to run again: apt skips what is present, the deb-src entry is written once.
set -euo pipefail

packages=(
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 xvfb xdotool imagemagick webp python3 python3-pefile
  cmake g++ make googletest librapidxml-dev libcurl4-openssl-dev libwebp-dev
  osslsigncode dpkg-dev openssl
)

if [ "$(id -u)" -ne 0 ]; then
  echo "install-packages: run as root (apt-get needs it)" >&2
  exit 1
fi

# Source entries: derived from the machine's own apt source so no host is named here.
src=/etc/apt/sources.list.d/debian.sources
srcCopy=/etc/apt/sources.list.d/project-deb-src.sources
if [ -f "$src" ] && [ ! -f "$srcCopy" ]; then
  sed 's/^Types: deb$/Types: deb-src/' "$src" > "$srcCopy"
  rm -f /var/lib/apt/project-apt-updated
fi

# The toolchains are several packages each; a file lost from any of them is put back too.
verified=("${packages[@]}" binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 gcc-mingw-w64-i686-posix
  gcc-mingw-w64-x86-64-posix mingw-w64-i686-dev mingw-w64-x86-64-dev)

missing=()
damaged=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
for p in "${verified[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' &&
     dpkg --verify "$p" 2>/dev/null | grep -q '^missing'; then
    damaged+=("$p")
  fi
done

# wine32 breaks /usr/bin/wine here (the kernel cannot run 32-bit code).
if [ ${#missing[@]} -gt 0 ] || [ ! -f /var/lib/apt/project-apt-updated ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  touch /var/lib/apt/project-apt-updated
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi
if [ ${#damaged[@]} -gt 0 ]; then
  echo "install-packages: reinstalling ${damaged[*]} (files missing)"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall --no-install-recommends "${damaged[@]}" ||
    { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall --no-install-recommends "${damaged[@]}"; }
fi
