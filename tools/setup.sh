#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages only.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  cmake make g++ ninja-build clang libclang-rt-14-dev
  mingw-w64 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine wine32:i386 wine64
  xvfb xdotool x11-utils imagemagick
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils libxinerama1:i386
  g++-multilib fonts-wine
  python3-pytest python3-pil python3-numpy
  googletest libgtest-dev libbenchmark-dev libopencv-dev
  fonts-ipafont-gothic locales
)

missing=()
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  missing=("${packages[@]}")
else
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
  done
fi
locale_ok=1
locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$' || locale_ok=0

if [ ${#missing[@]} -eq 0 ] && [ $locale_ok -eq 1 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  [ ${#missing[@]} -eq 0 ] || echo "Missing packages: ${missing[*]}" >&2
  [ $locale_ok -eq 1 ] || echo "Missing locale: ja_JP.UTF-8" >&2
  echo "Run once as root: sudo $0" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -ne 0 ]; then
  echo "setup: installing ${missing[*]}"
  dpkg --add-architecture i386
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ $locale_ok -eq 0 ]; then
  sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
echo "setup: done"
