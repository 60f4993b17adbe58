#!/usr/bin/env bash
# Counts the includes between the source folders and checks that they run
# one way: a folder includes only folders below it, and only through their
# door. The floors are the libraries in the order CMakeLists.txt adds them
# (zx_add_lib), bottom first. A folder's door is the header named after it
# (src/ui/ui.h); the files directly in src/ (json.h, text_num.h …) may be
# included from anywhere, so they include nothing of a floor themselves.
#
# A folder that holds no library but libraries below it is a group
# (src/match, src/bnet, src/screens); it stands on the floor of the highest
# library inside it, and inside it a layer may include any header of the
# layers below it. A group that has a door of its own (src/match/match.h) is
# entered from outside through that door only; a group without one
# (src/bnet, src/screens) merely gathers its libraries, each entered through
# its own door. A group holds no file but its door, and every other file
# under src/ sits in a library's folder (or directly in src/, where only
# headers and the sources CMake names itself may stand), else no library
# builds or checks it.
#
# Every line "#include" of every file under src/ is read, whatever the file's
# name ends in (.h, .inc, .cpp …). A quoted include is looked up as the
# compiler does: beside the including file, then in src/; one in angle
# brackets in src/ only; both are checked against the file they find, so
# "../app/app.h" and <app/app.h> count as app/app.h. What is found in
# neither is a system header and not counted; a file of the repository
# outside src/ reached by a relative path is on no floor and reported.
#
#   scripts/include-graph.sh           folder -> folder include counts; "UP n"
#                                      marks the includes that run up
#   scripts/include-graph.sh --top     the same by top folder (common, match …);
#                                      "BOTH" marks pairs that run both ways
#   scripts/include-graph.sh --check   only what breaks the rule, one line a
#                                      fault; exits 1 when anything does
#   scripts/include-graph.sh --symbols BUILD_DIR
#                                      after a build: every object of a
#                                      library that uses a symbol defined
#                                      only in a library above it; exits 1
#                                      when any does
set -euo pipefail

usage() { echo "usage: $0 [--top|--check|--symbols BUILD_DIR]" >&2; exit 2; }
mode=libs
case "${1:-}" in
  "") ;;
  --top) mode=top ;;
  --check) mode=check ;;
  --symbols) mode=symbols; [ $# -eq 2 ] || usage; build=$2 ;;
  *) usage ;;
esac
[ "$mode" = symbols ] || [ $# -le 1 ] || usage
if [ "$mode" = symbols ]; then
  build=$(cd "$build" 2>/dev/null && pwd) || { echo "no build folder $2" >&2; exit 2; }
fi
cd "$(dirname "$0")/.."

# "name dir" of every library, bottom floor first.
libs=$(sed -nE 's/^[[:space:]]*zx_add_lib\([[:space:]]*([A-Za-z0-9_]+)[[:space:]]+src\/([^ )]+)\).*/\1 \2/p' CMakeLists.txt)
[ -n "$libs" ] || { echo "no zx_add_lib in CMakeLists.txt" >&2; exit 2; }

if [ "$mode" = symbols ]; then
  # A static library resolves nothing when it is archived, so a call from a
  # lower floor into a higher one compiles, and links as soon as the object
  # that defines it is pulled in for another reason. nm shows it: a symbol
  # an object leaves undefined ("U") that only a library above defines.
  # Only strong definitions count; inline functions, template instances and
  # the like are weak ("W", "V") or unique ("u") and may sit in every
  # library that uses them.
  archives=()
  while read -r name _; do
    a="$build/libzx_$name.a"
    [ -f "$a" ] || a=$(find "$build" -name "libzx_$name.a" -print -quit)
    [ -n "$a" ] || { echo "libzx_$name.a not in $build: build it first" >&2; exit 2; }
    archives+=("$a")
  done <<< "$libs"
  # -P prints "archive[object]: symbol type …"; the symbols stay mangled,
  # with no blanks, until the offenders' lines are demangled.
  rc=0
  found=$(nm -A -P "${archives[@]}" 2>/dev/null | LC_ALL=C awk -v libs="$libs" '
    BEGIN {
      n = split(libs, list, "\n")
      for (i = 1; i <= n; i++) { split(list[i], f, " "); floor["libzx_" f[1] ".a"] = i; lname[i] = f[1] }
    }
    {
      where = $1; sub(/:$/, "", where)
      obj = where; sub(/^.*\[/, "", obj); sub(/\]$/, "", obj)
      lib = where; sub(/\[.*$/, "", lib); sub(/^.*\//, "", lib)
      fl = floor[lib]; sym = $2; t = $3
      if (t == "U") { uses[++nu] = fl SUBSEP obj SUBSEP sym; next }
      if (t ~ /^[ABCDGRST]$/ || t == "i")
        if (!(sym in low) || fl < low[sym]) low[sym] = fl
    }
    END {
      for (k = 1; k <= nu; k++) {
        split(uses[k], u, SUBSEP)
        if (!(u[3] in low) || low[u[3]] <= u[1] + 0) continue
        line = "CALLS UP " u[2] " (" lname[u[1]] ") uses " u[3] ", defined in " lname[low[u[3]]]
        if (!(line in seen)) { seen[line] = 1; print line }
      }
    }
  ' | LC_ALL=C sort) || rc=$?
  [ $rc -eq 0 ] || { echo "nm failed on the libraries in $build" >&2; exit 2; }
  [ -n "$found" ] || exit 0
  printf '%s\n' "$found" | c++filt
  exit 1
fi

# The sources directly in src/ that CMake builds by name (the precompiled
# header's own), which may stand there beside the headers.
named=$(grep -hoE 'src/[A-Za-z0-9_.-]+\.(cpp|cc|cxx|c)\b' CMakeLists.txt cmake/*.cmake 2>/dev/null | sed 's|^src/||' | LC_ALL=C sort -u || true)

find src -type f | LC_ALL=C sort | LC_ALL=C awk -v mode="$mode" -v libs="$libs" -v named="$named" '
  function folder(path,   d) {
    d = path
    if (d !~ /\//) return ""
    sub(/\/[^\/]*$/, "", d)
    return d
  }
  function top(d) { sub(/\/.*/, "", d); return d }
  function base(d) { sub(/.*\//, "", d); return d }
  function inside(d, g) { return g == "" || d == g || index(d, g "/") == 1 }
  # The path with "." and ".." taken out; a path that climbs above the
  # repository keeps its leading "..".
  function clean(p,   n, part, i, out, k) {
    n = split(p, part, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (part[i] == "" || part[i] == ".") continue
      if (part[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
      out[++k] = part[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
    return p
  }
  # Every file under src/ is listed; only a path out of src/ asks the disk.
  function exists(p,   q) {
    if (p in file) return 1
    if (index(p, "src/") == 1) return 0
    q = p; gsub(/\x27/, "\x27\\\x27\x27", q)
    return system("test -f \x27" q "\x27") == 0
  }
  # The floor of a folder: its library, else the highest library inside it
  # (a group); src/ itself is below every floor; -1 for any other folder.
  function floorOf(d) { return d == "" ? 0 : (d in floor) ? floor[d] : (d in group) ? group[d] : -1 }
  function fault(kind, msg) { if (mode == "check") print kind msg; bad = 1 }
  BEGIN {
    n = split(libs, list, "\n")
    for (i = 1; i <= n; i++) { split(list[i], f, " "); floor[f[2]] = i }
    # Every folder above a library that is no library itself is a group.
    for (d in floor)
      for (g = folder(d); g != ""; g = folder(g))
        if (!(g in floor) && floor[d] > group[g]) group[g] = floor[d]
    split(named, list, "\n")
    for (i in list) if (list[i] != "") rootsrc[list[i]] = 1
    bad = 0
  }
  { files[++nf] = $0; file[$0] = 1 }
  END {
    for (g in group) if (("src/" g "/" base(g) ".h") in file) door[g] = g "/" base(g) ".h"
    for (i = 1; i <= nf; i++) {
      p = substr(files[i], 5); d = folder(p)
      if (d == "" ? (p ~ /\.(cpp|cc|cxx|c)$/ && !(p in rootsrc)) \
                  : !(d in floor) && !((d in door) && door[d] == p))
        fault("NO FLOOR ", p (d == "" ? " (a source directly in src/ that no library builds)" \
                           : (d in group) ? " (" d "/ only gathers libraries: it may hold its door, " d "/" base(d) ".h, and nothing else)" \
                           : " (no library is built from " d "/)"))
    }
    for (i = 1; i <= nf; i++) {
      ln = 0
      while ((getline line < files[i]) > 0) {
        ln++
        if (line !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
        sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
        quoted = substr(line, 1, 1) == "\""
        written = substr(line, 2)
        if (!sub(quoted ? "\".*" : ">.*", "", written)) continue
        # As the compiler looks: beside the file (quoted only), then in src/.
        to = ""
        if (quoted) {
          c = clean(folder(files[i]) "/" written)
          if (exists(c)) to = c
        }
        if (to == "") {
          c = clean("src/" written)
          if (exists(c)) to = c
        }
        if (to == "") continue
        edge(substr(files[i], 5) ":" ln, substr(files[i], 5), to, \
             (quoted ? "\"" written "\"" : "<" written ">"))
      }
      close(files[i])
    }
    if (mode == "check") exit bad
    for (k in count) {
      split(k, ends, " -> ")
      mark = ""
      if (k in upc) mark = "  UP " upc[k]
      if (mode == "top" && ((ends[2] SUBSEP ends[1]) in pair)) mark = mark "  BOTH"
      printf "%5d  %s%s\n", count[k], k, mark
    }
  }
  # One include: where (file:line), the including file, the file found (from
  # the repository root) and the include as written.
  function edge(where, fromf, to, written,   from, tof, ff, ft, shown, g, ok, up, notdoor, kf, kt) {
    if (index(to, "src/") != 1) {
      fault("OUTSIDE ", where " includes " written " (" to ", outside src/)")
      return
    }
    tof = substr(to, 5)
    from = folder(fromf); to = folder(tof)
    if (from == to) return
    shown = tof (written == "\"" tof "\"" ? "" : " (written " written ")")
    ff = floorOf(from); ft = floorOf(to)
    # A folder on no floor is already reported file by file.
    if (ff < 0 || ft < 0) return
    up = ft > ff
    # A group with a door is entered through it from outside, whatever
    # door of a layer behind it the file names.
    notdoor = 0
    for (g in door)
      if (inside(to, g) && !inside(from, g) && tof != door[g]) {
        notdoor = 1
        if (mode == "check") { print "NO DOOR " where " includes " shown " (outside " g "/ only " door[g] ")"; bad = 1 }
      }
    # Inside a group a layer may use the headers of the layers below it;
    # from outside, a folder is entered through its door. The files in src/
    # itself are open to all.
    if (!notdoor && to != "") {
      ok = 0
      for (g in group) if (inside(from, g) && inside(to, g)) ok = 1
      if (!ok && tof != to "/" base(to) ".h") {
        notdoor = 1
        if (mode == "check") { print "NO DOOR " where " includes " shown; bad = 1 }
      }
    }
    if (mode == "check") {
      if (up) fault("UP      ", where " includes " shown)
      return
    }
    kf = from == "" ? "(src)" : from; kt = to == "" ? "(src)" : to
    if (kt == "(src)") return
    if (mode == "top") {
      kf = top(kf); kt = top(kt)
      if (kf == kt) return
      pair[kf SUBSEP kt] = 1
    }
    key = kf " -> " kt
    count[key]++
    if (up) upc[key]++
  }
' | { if [ "$mode" = check ]; then cat; else LC_ALL=C sort -k2,2 -k4,4; fi; }
