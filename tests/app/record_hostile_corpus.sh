#!/bin/sh
# Records hostile_corpus.jsonl, the messages of the hostile-number sweep
# (hostile_numbers_test.cpp): runs the test binaries whose tests drive the
# whole client against the test server with ZX_RECORD_MESSAGES set, so every
# server event polled and every REST reply handed to a callback is logged,
# then keeps a few distinct messages of each event type and REST path (of
# each mode of a match state, each code of a match event), and adds the
# hand-written messages of hostile_extra.jsonl: the types the recorded runs
# never receive, and the shapes and kinds they do not bring (a mode block, a
# mini-game's reply, the update manifest).
#   tests/app/record_hostile_corpus.sh [build dir, default build/test]
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build/test}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
export ZX_TESTSERVER="$(find "$build" -name zx_testserver -type f | head -n 1)"
export ZX_MKPACK="$(find "$build" -name mkpack -type f | head -n 1)"
# Three binaries at a time, each into a log of its own; the sweep itself is
# not recorded.
for t in e2e app adventure community events modals plaza profile shop lobby room; do
  bin=$(find "$build" -name "test_$t" -type f -executable | head -n 1)
  [ -n "$bin" ] && echo "$t $bin"
done | xargs -P 3 -L 1 sh -c 'ZX_RECORD_MESSAGES="$0/$1.jsonl" "$2" \
  --gtest_filter="-Corpus/HostileNumbers.*:HostileCorpus.*" >/dev/null 2>&1 || true' "$logs"
cat "$logs"/*.jsonl > "$logs/all"
# ZX_KEEP_RECORDING=<file> keeps the whole recording to look at.
[ -n "${ZX_KEEP_RECORDING:-}" ] && cp "$logs/all" "$ZX_KEEP_RECORDING"
python3 tests/app/hostile_corpus.py "$logs/all" tests/app/hostile_extra.jsonl > tests/app/hostile_corpus.jsonl
