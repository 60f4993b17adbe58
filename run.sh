#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZX_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target zindra
exec build/release/zindra "$@"
