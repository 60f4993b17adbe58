#!/usr/bin/env bash
# Counts the includes between the source folders and checks that they run
# one way: a folder includes only folders below it, and only through their
# door. The floors are the libraries in the order CMakeLists.txt adds them
# (zx_add_lib), bottom first; a folder that holds no library (src/match)
# stands on the floor of the highest library inside it. A folder's door is
# the header named after it (src/ui/ui.h); the header-only files
# directly in src/ may be included from anywhere.
#
#   scripts/include-graph.sh           folder -> folder include counts; "UP n"
#                                      marks the includes that run up
#   scripts/include-graph.sh --top     the same by top folder (shell, match …);
#                                      "BOTH" marks pairs that run both ways
#   scripts/include-graph.sh --check   only what breaks the rule, one line an
#                                      include; exits 1 when anything does
set -euo pipefail
cd "$(dirname "$0")/.."

mode=libs
case "${1:-}" in
  "") ;;
  --top) mode=top ;;
  --check) mode=check ;;
  *) echo "usage: $0 [--top|--check]" >&2; exit 2 ;;
esac

floors=$(sed -nE 's/^[[:space:]]*zx_add_lib\([[:space:]]*[A-Za-z0-9_]+[[:space:]]+src\/([^ )]+)\).*/\1/p' CMakeLists.txt)

find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort | LC_ALL=C awk '
  { files[NR] = $0; exists[substr($0, 5)] = 1 }
  END {
    for (i = 1; i <= NR; i++)
      while ((getline line < files[i]) > 0)
        if (line ~ /^[ \t]*#[ \t]*include[ \t]+"/) {
          sub(/^[^"]*"/, "", line); sub(/".*/, "", line)
          if (line in exists) print substr(files[i], 5), line
        }
  }
' | LC_ALL=C awk -v mode="$mode" -v floors="$floors" '
  function folder(path,   d) {
    d = path
    if (d !~ /\//) return ""
    sub(/\/[^\/]*$/, "", d)
    return d
  }
  function top(d) { sub(/\/.*/, "", d); return d }
  function base(d) { sub(/.*\//, "", d); return d }
  # The floor of a folder: its library, else the highest library inside it.
  function floorOf(d,   k, best) {
    if (d in floor) return floor[d]
    best = 0
    for (k in floor) if (index(k, d "/") == 1 && floor[k] > best) best = floor[k]
    return best
  }
  BEGIN {
    n = split(floors, list, "\n")
    for (i = 1; i <= n; i++) if (list[i] != "") floor[list[i]] = i
    bad = 0
  }
  {
    from = folder($1); to = folder($2)
    if (to == "" || from == to) next
    ff = floorOf(from); ft = floorOf(to)
    up = ff > 0 && ft > 0 && ft > ff
    # Inside one top folder a layer may use the headers of the layers
    # below it; from outside, a folder is entered through its door.
    notdoor = top(from) != top(to) && $2 != to "/" base(to) ".h"
    if (mode == "check") {
      if (up) { print "UP      " $1 " includes " $2; bad = 1 }
      if (notdoor) { print "NO DOOR " $1 " includes " $2; bad = 1 }
      next
    }
    if (mode == "top") {
      if (top(from) == top(to)) next
      key = top(from) " -> " top(to)
      pair[top(from) SUBSEP top(to)] = 1
    } else {
      key = from " -> " to
    }
    count[key]++
    if (up) upc[key]++
  }
  END {
    if (mode == "check") exit bad
    for (k in count) {
      split(k, ends, " -> ")
      mark = ""
      if (k in upc) mark = "  UP " upc[k]
      if (mode == "top" && ((ends[2] SUBSEP ends[1]) in pair)) mark = mark "  BOTH"
      printf "%5d  %s%s\n", count[k], k, mark
    }
  }
' | { if [ "$mode" = check ]; then cat; else LC_ALL=C sort -k2,2 -k4,4; fi; }
