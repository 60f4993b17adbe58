#!/bin/sh
# Runs one fuzz target on one core, seeded from fuzz/corpus/<target> and the
# seeds of make_seeds.py (and its dictionary, when it writes one for the
# target), its corpus kept in build/fuzz/corpus/<target>:
#   fuzz/run.sh <target> [seconds] [max runs]
# Undefined behaviour stops the run like a crash does. The BNet and drawing
# targets run without a network (the one opens links to whatever host a frame
# names, the other's screens ask the web host for what they show).
set -e
cd "$(dirname "$0")/.."
t=$1
secs=${2:-1800}
runs=${3:-10000000}
bin=build/fuzz/fuzz/fuzz_$t
[ -x "$bin" ] || { echo "no $bin: build it first" >&2; exit 1; }
python3 fuzz/make_seeds.py build/fuzz/seeds
mkdir -p build/fuzz/corpus/$t build/fuzz/crashes/$t
seeds=
for d in fuzz/corpus/$t build/fuzz/seeds/$t; do [ -d "$d" ] && seeds="$seeds $d"; done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=0
wrap=
case $t in bnet_client | draw) wrap="unshare -n" ;; esac
# The drawing target's inputs may grow well past libFuzzer's default
# length: a text of 20,000 letters, a long list.
len=
[ "$t" = draw ] && len="-max_len=131072"
dict=
[ -f build/fuzz/seeds/$t.dict ] && dict="-dict=build/fuzz/seeds/$t.dict"
exec $wrap "$bin" -max_total_time="$secs" -runs="$runs" -rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=20 -print_final_stats=1 $len \
  -artifact_prefix=build/fuzz/crashes/$t/ $dict build/fuzz/corpus/$t $seeds
