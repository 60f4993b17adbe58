#!/usr/bin/env bash
# Checks that every source of the tree compiles on its own, as the build by
# hand compiles it (no unity batches), and every header alone, without the
# precompiled header and with every warning an error, in each configuration
# that reads a source differently: the tests' (ZX_TESTS=ON, the benchmarks
# too) and the shipping client's (ZX_TESTS=OFF, whose network code leaves
# out what only the tests read). ./test.sh builds each library as one file
# with a precompiled header, so two faults pass it unseen: a source that uses
# a name only another file of its batch includes the header of, and one that
# leans on the precompiled header for a standard, SDL or json header.
#
#   scripts/own-includes.sh [--all] [BUILD_DIR]   (build/own unless given)
#
# The compiler's front end checks each file (-fsyntax-only), reading the
# system headers from a precompiled copy where that reads the same (see
# own-includes.py): on two cores the whole tree took 23 minutes, where
# compiling it took more than an hour and a half.
# The optimizer's own warnings are the optimized build's to give: .ci/run
# builds the shipping client and the benchmarks with every warning an error.
#
# A check that passed is recorded in scripts/own-includes.keys by the hash of
# its preprocessed text, command and compiler, and is not run again while
# they stay the same. The file is only a saving: a check whose key is
# missing or stale is run, so a stale file, or one left half-merged, costs
# time and never hides a fault. Commit it with the change when it is
# convenient; on a merge conflict in it take either side, or run this script
# and commit what it writes. --all runs every check whatever it holds.
#
# The generators whose output a library compiles are built and run first,
# so their outputs are checked like the rest; nothing else is built.
set -euo pipefail
cd "$(dirname "$0")/.."
all=()
if [ "${1:-}" = --all ]; then
  all=(--all)
  shift
fi
dir=${1:-build/own}
configure() {
  local to=$1
  shift
  if [ -f "$to/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$to/CMakeCache.txt"; then
    rm -rf "$to"
  fi
  cmake -S . -B "$to" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DZX_BENCH=ON -DZX_WERROR=ON -DCMAKE_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    -DZX_CCACHE=OFF "$@" >/dev/null
  # The sources the generators write, so that they are checked like the rest.
  local generated
  mapfile -t generated < <(ninja -C "$to" -t targets all | sed -nE 's/^(generated\/[^:]+\.cpp): .*/\1/p' | LC_ALL=C sort -u)
  ((${#generated[@]} == 0)) || ninja -C "$to" -j"${ZX_JOBS:-$(nproc)}" "${generated[@]}" >/dev/null
}
configure "$dir/tests" -DZX_TESTS=ON
configure "$dir/shipping" -DZX_TESTS=OFF
python3 scripts/own-includes.py scripts/own-includes.keys "${all[@]}" tests="$dir/tests" shipping="$dir/shipping"
