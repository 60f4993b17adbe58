#!/usr/bin/env bash
# Installs the Debian packages the client, its tests and tools need; only
# what is missing, so a second run is quick.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config ccache
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
      nlohmann-json3-dev libssl-dev openssl lld
      libgtest-dev libgmock-dev libbenchmark-dev
      libclang-rt-dev python3  # the fuzz targets' replays: libFuzzer's input splitter, the seeds
      fonts-dejavu-core fonts-unifont libfreetype-dev xvfb xauth
      vorbis-tools)  # oggenc makes the Ogg Vorbis sound fixtures of the tests
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
