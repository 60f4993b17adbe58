#!/usr/bin/env bash
# Makes the README's pictures of the lobby and of a match again: the whole
# client, headless (SDL's dummy video driver), with the demo packs, against
# the zx_testserver program that ./run.sh starts, driven by the picture test
# of tests/e2e/readme_pictures_test.cpp, which saves each canvas as a PNG.
# Writes docs/pictures/lobby.png and docs/pictures/match.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/pictures -G Ninja -DCMAKE_BUILD_TYPE=Release -DZX_TESTS=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 >/dev/null
cmake --build build/pictures -j"$(nproc)" --target test_e2e zx_testserver
out="$PWD/docs/pictures"
mkdir -p "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ZX_SHOT_DIR="$out" \
  build/pictures/tests/test_e2e --gtest_filter='ReadmePictures.*'
echo "readme-pictures: wrote $out/lobby.png and $out/match.png"
