#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# The floors first, before the long build: an include that breaks them is
# named and stops the run at once.
scripts/include-graph.sh --check
# Ninja schedules the whole tree at once: an object waits only for what it
# includes, never for another library's archive nor for the programs and
# packs the tests run (only a test's link does), so every core has work from
# the first minute to the last link. A build folder left by another
# generator is made afresh, since CMake cannot switch one in place.
if [ -f build/test/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/test/CMakeCache.txt; then
  rm -rf build/test
fi
# Each library, tool and test folder is compiled as one file (a unity
# build): a clean build on a small machine spends most of its time parsing
# the same headers and compiling the same inline code, and this does it once
# per library. In batches of sixteen a two-core build took a minute more.
# The benchmarks and the fuzz targets' replays are built and run with the
# tests, so neither can stop compiling unseen.
# Line tables (-g1) are all a sanitizer's report and a failing test's stack
# need, and compiling them is a good part cheaper than full debug
# information; a build to step through in a debugger is configured apart.
# A warning is an error here, so none can come back unseen.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DZX_SANITIZE=ON -DZX_TESTS=ON -DZX_BENCH=ON -DZX_WERROR=ON -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 >/dev/null
cmake --build build/test -j"$(nproc)"
# What the compiler opened keeps to the floors too, however an include was
# written; and calls run downward: no library uses, or declares, what only
# a library above defines.
scripts/include-graph.sh --opened build/test
scripts/include-graph.sh --symbols build/test
# Every writable variable of the libraries is put back before each test or
# is named as state no test can change.
scripts/fresh-state-check.sh build/test
# A report names the ten innermost calls of an allocation and of its free
# (thirty by default): what is found is the same, and taking the longer
# stack at every allocation was a fifth of the tests' time.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=10
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Half as many entries again as there are cores: some of a test's time is
# spent waiting on the test server, another process, and those waits would
# leave a core idle if every core ran one entry.
jobs=$(( $(nproc) * 3 / 2 + 1 ))
(cd build/test && ctest --output-on-failure -j"$jobs" --timeout 120)
# That every source compiles on its own and every header alone, without the
# precompiled header, is scripts/own-includes.sh's check, and the warnings
# only the optimizer gives are the optimized build's: .ci/run runs both
# before this script.
