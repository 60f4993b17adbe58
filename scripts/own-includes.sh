#!/usr/bin/env bash
# Compiles every source of the tree on its own, as the build by hand does
# (no unity batches), optimized as RelWithDebInfo is, with every warning an
# error; nothing is linked. ./test.sh builds sixteen files at a time and
# without optimization, so two faults pass it unseen: a source that uses a
# name only another file of its batch includes the header of, and the
# warnings GCC gives only once it inlines (-Warray-bounds, -Wstringop-*,
# -Wmaybe-uninitialized and the like, often through std::string's code).
#
#   scripts/own-includes.sh [BUILD_DIR]   (build/own unless given)
#
# The libraries, the tools, the tests, the benchmarks and the fuzz targets'
# replays are all compiled; the generators whose output a library compiles
# are built and run first, as in any build. Only line tables are compiled
# (-g1, as ./test.sh does): debug information changes no warning, and the
# fuzz targets' replays, which ask for line tables, share the precompiled
# header only with objects compiled as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/own}
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DZX_TESTS=ON -DZX_BENCH=ON -DZX_WERROR=ON -DCMAKE_UNITY_BUILD=OFF >/dev/null
# Every object Ninja knows, and what they need (the precompiled headers, the
# generated sources), but no archive, program or test list.
mapfile -t objects < <(ninja -C "$dir" -t targets all | sed -nE 's/^([^:]+\.o): .*/\1/p' | LC_ALL=C sort -u)
[ ${#objects[@]} -gt 0 ] || { echo "no objects in $dir" >&2; exit 2; }
ninja -C "$dir" -j"${ZX_JOBS:-$(nproc)}" "${objects[@]}"
