#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the benchmarks and the fuzz targets need
# (SDL2 for rpg-client --window; Xvfb, xdotool and xwd for the window's story tests).
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  curl libcurl4-openssl-dev libssl-dev libdeflate-dev libzip-dev zipcmp zipmerge ziptool zlib1g-dev
  nlohmann-json3-dev libcpp-httplib-dev libpugixml-dev
  libpng-dev libjpeg62-turbo-dev libfreetype-dev fonts-dejavu-core fonts-wqy-microhei
  clang libclang-rt-14-dev lld
  libsdl2-dev xvfb xdotool x11-apps
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
