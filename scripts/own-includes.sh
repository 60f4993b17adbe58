#!/usr/bin/env bash
# Compiles every source of the tree on its own, as the build by hand does
# (no unity batches), optimized as RelWithDebInfo is, with every warning an
# error, and every header alone; nothing is linked. ./test.sh builds sixteen
# files at a time, without optimization and with a precompiled header, so
# three faults pass it unseen: a source that uses a name only another file
# of its batch includes the header of; one that leans on the precompiled
# header for a standard, SDL or json header; and the warnings GCC gives only
# once it inlines (-Warray-bounds, -Wstringop-*, -Wmaybe-uninitialized and
# the like, often through std::string's code).
#
#   scripts/own-includes.sh [--all] [BUILD_DIR]   (build/own unless given)
#
# Compiling all of it costs over an hour on two cores, so a source is
# compiled again only when what decides its result changed: the hash of its
# preprocessed text, its command and the compiler is kept, once it passes,
# in scripts/own-includes.keys. Commit that file with the change that made
# it: a source whose key is not there is compiled here and in CI, so a
# stale file costs time, never a check. --all compiles everything.
#
# The libraries, the tools, the tests, the benchmarks and the fuzz targets'
# replays are all checked; the generators whose output a library compiles
# are built and run first, as in any build. Only line tables are compiled
# (-g1): debug information changes no warning.
set -euo pipefail
cd "$(dirname "$0")/.."
all=()
if [ "${1:-}" = --all ]; then
  all=(--all)
  shift
fi
dir=${1:-build/own}
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DZX_TESTS=ON -DZX_BENCH=ON -DZX_WERROR=ON -DCMAKE_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DZX_CCACHE=OFF >/dev/null
# The sources the generators write, so that they are checked like the rest.
mapfile -t generated < <(ninja -C "$dir" -t targets all | sed -nE 's/^(generated\/[^:]+\.cpp): .*/\1/p' | LC_ALL=C sort -u)
((${#generated[@]} == 0)) || ninja -C "$dir" -j"${ZX_JOBS:-$(nproc)}" "${generated[@]}" >/dev/null
python3 scripts/own-includes.py "$dir" scripts/own-includes.keys "${all[@]}"
