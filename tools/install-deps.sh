#!/usr/bin/env bash
# Installs every Debian package the build, the asset generator and the tests need.
# Safe to run again: only missing packages are fetched.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config git
  # engine and game
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libepoxy-dev
  libpugixml-dev libzip-dev zlib1g-dev xdg-utils libpng-dev libjpeg-dev libx11-dev
  libsdl2-ttf-dev libgif-dev  # launcher: window text, busy picture writer
  # tests
  libgtest-dev libgmock-dev xvfb xauth libgl1-mesa-dri zip unzip
  # fuzz targets (libFuzzer comes with clang's runtime libraries)
  clang libclang-rt-14-dev
  # asset generator
  libcairo2-dev libfreetype-dev libvorbis-dev libogg-dev libjpeg-dev libwebp-dev
  fonts-dejavu-core fonts-dejavu-extra
  gnome-backgrounds mate-backgrounds
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
