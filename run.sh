#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it with a demo
# resource pack in its data folder (a real pack already there is kept).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZX_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target zindra mkpack
data="${XDG_DATA_HOME:-$HOME/.local/share}/Korvane/data"
mkdir -p "$data"
build/release/tools/mkpack/mkpack --demo "$data"
exec build/release/zindra "$@"
