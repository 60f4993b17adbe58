#!/usr/bin/env bash
# Counts the includes between the source folders and checks that they run
# one way: a folder includes only folders below it, and only through their
# door. The floors are the libraries in the order CMakeLists.txt adds them
# (zx_add_lib), bottom first. A folder's door is the header named after it
# (src/ui/ui.h); the files directly in src/ (json.h, text_num.h …) may be
# included from anywhere, so they include nothing of a floor themselves.
#
# A folder that holds no library but libraries below it is a group
# (src/match, src/community, src/bnet, src/screens); it stands on the floor
# of the highest library inside it, and inside it a layer may include any
# header of the layers below it. A group that has a door of its own
# (src/match/match.h, src/community/community.h) is entered from outside
# through that door only; a group without one (src/bnet, src/screens)
# merely gathers its libraries, each entered through its own door. A group
# holds no file but its door, and every other file under src/ sits in a
# library's folder (or directly in src/, where only headers and the sources
# CMake names itself may stand), else no library builds or checks it.
#
# Every line "#include" of every file under src/ is read, whatever the file's
# name ends in (.h, .inc, .cpp …). A quoted include is looked up as the
# compiler does: beside the including file, then in src/; one in angle
# brackets in src/ only; both are checked against the file they find, so
# "../app/app.h" and <app/app.h> count as app/app.h. What is found in
# neither is a system header and not counted; a file of the repository
# outside src/ reached by a relative path is on no floor and reported.
#
# A link under src/ is refused: the text is read file by file as it stands,
# while the compiler follows a link to wherever it points.
#
# The test server and the pack writer (tools/testserver, tools/mkpack) stand
# in floors of their own, their rooms, and on one floor of the client; see
# "The tools" below. --check, --opened and --symbols hold them too.
#
#   scripts/include-graph.sh           folder -> folder include counts; "UP n"
#                                      marks the includes that run up
#   scripts/include-graph.sh --top     the same by top folder (common, match …);
#                                      "BOTH" marks pairs that run both ways
#   scripts/include-graph.sh --check   only what breaks the rule, one line a
#                                      fault; exits 1 when anything does
#   scripts/include-graph.sh --opened BUILD_DIR
#                                      after a build: the headers the compiler
#                                      opened for each library's objects
#                                      (Ninja's dependency lists), each on a
#                                      floor the object may reach and reached
#                                      by include lines the text shows; exits
#                                      1 when one is not
#   scripts/include-graph.sh --symbols BUILD_DIR
#                                      after a build: every object of a
#                                      library that uses a symbol defined
#                                      only in a library above it (weak and
#                                      template ones too), every name such a
#                                      library defines that a lower file
#                                      names, and every call through the
#                                      hook table that does not run up;
#                                      exits 1 when any is found
set -euo pipefail

usage() { echo "usage: $0 [--top|--check|--opened BUILD_DIR|--symbols BUILD_DIR]" >&2; exit 2; }
mode=libs
case "${1:-}" in
  "") ;;
  --top) mode=top ;;
  --check) mode=check ;;
  --symbols) mode=symbols; [ $# -eq 2 ] || usage; build=$2 ;;
  --opened) mode=opened; [ $# -eq 2 ] || usage; build=$2 ;;
  *) usage ;;
esac
case $mode in symbols|opened) ;; *) [ $# -le 1 ] || usage ;; esac
case $mode in
  symbols|opened) build=$(cd "$build" 2>/dev/null && pwd) || { echo "no build folder $2" >&2; exit 2; } ;;
esac
cd "$(dirname "$0")/.."
root=$(pwd)

# "name dir" of every library, bottom floor first.
libs=$(sed -nE 's/^[[:space:]]*zx_add_lib\([[:space:]]*([A-Za-z0-9_]+)[[:space:]]+src\/([^ )]+)\).*/\1 \2/p' CMakeLists.txt)
[ -n "$libs" ] || { echo "no zx_add_lib in CMakeLists.txt" >&2; exit 2; }

if [ "$mode" = symbols ]; then
  # A static library resolves nothing when it is archived, so a call from a
  # lower floor into a higher one compiles, and links as soon as the object
  # that defines it is pulled in for another reason. nm shows it: a symbol
  # an object leaves undefined ("U") that only a library above defines.
  # A strong definition settles where a symbol lives. A symbol with none is
  # an inline function, a template instance or the like ("W", "V", "u"),
  # which every object that sees its definition makes for itself; an object
  # that leaves one undefined saw only a declaration of it, and when only
  # libraries above make it, the call runs up.
  archives=()
  while read -r name _; do
    a="$build/libzx_$name.a"
    [ -f "$a" ] || a=$(find "$build" -name "libzx_$name.a" -print -quit)
    [ -n "$a" ] || { echo "libzx_$name.a not in $build: build it first" >&2; exit 2; }
    archives+=("$a")
  done <<< "$libs"
  # The tools' libraries (the test server's, the pack writer's) stand on the
  # client's floor their CMakeLists.txt names ("set(NAME_floor …)"): they use
  # nothing of a library above it, and no library of the client uses theirs.
  toollibs=""
  for cm in tools/*/CMakeLists.txt; do
    name=${cm%/CMakeLists.txt}; name=${name#tools/}
    tfl=$(sed -nE "s/^[[:space:]]*set\\(${name}_floor ([A-Za-z0-9_]+)\\).*/\\1/p" "$cm")
    tlib=$(sed -nE 's/^[[:space:]]*add_library\((zx_[A-Za-z0-9_]+) STATIC.*/\1/p' "$cm" | head -n1)
    [ -n "$tfl" ] && [ -n "$tlib" ] || continue
    a=$(find "$build" -name "lib$tlib.a" -print -quit)
    [ -n "$a" ] || { echo "lib$tlib.a not in $build: build it first" >&2; exit 2; }
    archives+=("$a")
    toollibs+="lib$tlib.a $tfl"$'\n'
  done
  # -P prints "archive[object]: symbol type …"; the symbols stay mangled,
  # with no blanks, until the offenders' lines are demangled.
  rc=0
  table=$(nm -A -P "${archives[@]}" 2>/dev/null | LC_ALL=C awk -v libs="$libs" -v tools="$toollibs" '
    BEGIN {
      n = split(libs, list, "\n")
      for (i = 1; i <= n; i++) { split(list[i], f, " "); floor["libzx_" f[1] ".a"] = i; lname[i] = f[1]; at1[f[1]] = i }
      n = split(tools, list, "\n")
      for (i = 1; i <= n; i++) if (split(list[i], f, " ") == 2) { tool[f[1]] = 1; floor[f[1]] = at1[f[2]]; tname[f[1]] = f[1]; sub(/^libzx_/, "", tname[f[1]]); sub(/\.a$/, "", tname[f[1]]) }
    }
    {
      where = $1; sub(/:$/, "", where)
      obj = where; sub(/^.*\[/, "", obj); sub(/\]$/, "", obj)
      ar = where; sub(/\[.*$/, "", ar)
      lib = ar; sub(/^.*\//, "", lib)
      fl = floor[lib]; sym = $2; t = $3
      if (t == "U") { uses[++nu] = fl SUBSEP ar SUBSEP obj SUBSEP sym SUBSEP lib; next }
      if (lib in tool) {
        if ((t ~ /^[ABCDGRSTVWu]$/ || t == "i") && !(sym in tdef)) tdef[sym] = lib
      } else if (t ~ /^[ABCDGRST]$/ || t == "i") {
        if (!(sym in low) || fl < low[sym]) low[sym] = fl
      } else if (t ~ /^[VWu]$/)
        if (!(sym in weak) || fl < weak[sym]) weak[sym] = fl
    }
    END {
      for (k = 1; k <= nu; k++) {
        split(uses[k], u, SUBSEP)
        who = (u[5] in tool) ? tname[u[5]] : lname[u[1]]
        if (u[4] in low) { at = low[u[4]]; kind = ""; where = lname[at] }
        else if (u[4] in weak) { at = weak[u[4]]; kind = " (weak: an inline function or template instance whose definition the caller did not see)"; where = lname[at] }
        else if ((u[4] in tdef) && tdef[u[4]] != u[5]) { at = 1e9; kind = ""; where = tname[tdef[u[4]]] " (a tool)" }
        else continue
        if (at <= u[1] + 0) continue
        line = "UP\t" u[2] "\t" u[3] "\t" who "\t" u[4] "\t" where kind
        if (!(line in seen)) { seen[line] = 1; print line }
      }
      # The plain names the libraries define (functions and variables at
      # namespace scope, which the headers declare under that name), each
      # with the lowest floor that defines it.
      for (sym in low) {
        name = ""
        if (match(sym, /^_Z[0-9]+/)) name = substr(sym, RLENGTH + 1, substr(sym, 3, RLENGTH - 2) + 0)
        else if (sym ~ /^[A-Za-z][A-Za-z0-9_]*$/) name = sym
        if (name == "" || name == "main") continue
        if (!(name in at2) || low[sym] < at2[name]) at2[name] = low[sym]
      }
      for (name in at2) print "DEF\t" name "\t" at2[name]
    }
  ') || rc=$?
  [ $rc -eq 0 ] || { echo "nm failed on the libraries in $build" >&2; exit 2; }
  found=""
  # Each offending object is named by the sources of its lines that use the
  # symbol (a unity object holds a dozen files): its relocations against
  # the symbol, looked up in its line table.
  tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
  while IFS=$'\t' read -r _ ar obj lib sym at kind; do
    ar p "$ar" "$obj" > "$tmp/o" 2>/dev/null || true
    where=$(objdump -r "$tmp/o" 2>/dev/null | awk -v s="$sym" '
      /^RELOCATION RECORDS FOR \[/ { sec = $4; gsub(/[\[\]:]/, "", sec); next }
      $3 == s || index($3, s "+") == 1 || index($3, s "-") == 1 { offs[sec] = offs[sec] " 0x" $1 }
      END { for (sec in offs) print sec offs[sec] }' |
      while read -r sec offs; do
        # shellcheck disable=SC2086
        addr2line -e "$tmp/o" -j "$sec" $offs 2>/dev/null || true
      done | sed -E "s| \(discriminator [0-9]+\)||; s|^$root/src/||; s|^$root/||" | grep -v '^??' | LC_ALL=C sort -u | paste -sd' ' -)
    [ -n "$where" ] || where=$obj
    found+="CALLS UP $where ($lib) uses $(printf '%s' "$sym" | c++filt), defined in $at$kind"$'\n'
  done < <(printf '%s\n' "$table" | grep '^UP' || true)

  # The text of the sources, against the names the libraries define. A
  # name declared in a lower file (a door, most often) that only a library
  # above defines is a call up waiting for its caller: nm sees nothing
  # until one is written. And the hook table: the application fills it
  # (app/install.cpp, "up.X = X;"), a caller below X's floor calls "up.X",
  # one on or above it calls X by its own name.
  found+=$(find src -type f | LC_ALL=C sort | { printf '%s\n' "$table" | grep '^DEF' || true; cat; } |
    LC_ALL=C awk -v libs="$libs" -v sq="'" '
    function folder(p) { if (p !~ /\//) return ""; sub(/\/[^\/]*$/, "", p); return p }
    function floorOf(d) { return d == "" ? 0 : (d in floor) ? floor[d] : (d in group) ? group[d] : -1 }
    # The line without its comments, strings and character literals.
    function strip(line,   out, tok, q, c) {
      out = ""
      while (line != "") {
        if (inblock) {
          if (!(c = index(line, "*/"))) return out
          line = substr(line, c + 2); inblock = 0; out = out " "; continue
        }
        if (!match(line, "//|/\\*|\"|" sq)) return out line
        out = out substr(line, 1, RSTART - 1); tok = substr(line, RSTART, RLENGTH)
        line = substr(line, RSTART + RLENGTH)
        if (tok == "//") return out
        if (tok == "/*") { inblock = 1; continue }
        while (line != "") {
          c = substr(line, 1, 1); line = substr(line, 2)
          if (c == "\\") { line = substr(line, 2); continue }
          if (c == tok) break
        }
        out = out " 0 "
      }
      return out
    }
    BEGIN {
      n = split(libs, list, "\n")
      for (i = 1; i <= n; i++) { split(list[i], f, " "); floor[f[2]] = i; lname[i] = f[1] }
      for (d in floor)
        for (g = folder(d); g != ""; g = folder(g))
          if (!(g in floor) && floor[d] > group[g]) group[g] = floor[d]
    }
    /^DEF\t/ { split($0, f, "\t"); at[f[2]] = f[3] + 0; next }
    { files[++nf] = $0 }
    END {
      inst = "src/app/install.cpp"
      while ((getline line < inst) > 0)
        if (match(line, /^[ \t]*up[ \t]*\.[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*;/)) {
          s = substr(line, RSTART, RLENGTH); gsub(/[ \t;]/, "", s)
          split(s, f, /[.=]/)
          if (f[3] in at) { target[f[1] SUBSEP f[2]] = f[3]; hook[f[2]] = f[1] }
        }
      close(inst)
      for (i = 1; i <= nf; i++) {
        p = substr(files[i], 5); fl = floorOf(folder(p))
        if (fl < 0) continue
        ln = 0; inblock = 0; table = 0; depth = 0
        # Braces: sp is the stack of open ones, each "n" (that of a named
        # namespace, whose names stay at namespace scope), "a" (that of the
        # anonymous namespace) or "b" (any other); hidden counts the open
        # ones not "n"; stmt is the statement at namespace scope so far.
        sp = 0; hidden = 0; paren = 0; stmt = ""
        while ((getline line < files[i]) > 0) {
          ln++
          if (files[i] == inst && line ~ /^[ \t]*up[ \t]*\.[A-Za-z0-9_ \t]*=/) continue
          s = strip(line)
          if (s ~ /^[ \t]*#/) continue
          # The hook table itself names every target as a member.
          if (!table && s ~ /struct[ \t]+UpCalls[^;]*\{/) table = 1
          if (table) {
            t = s; depth += gsub(/\{/, "", t); t = s; depth -= gsub(/\}/, "", t)
            if (depth <= 0) { table = 0; depth = 0 }
            continue
          }
          done = ""
          while (match(s, /[A-Za-z_][A-Za-z0-9_]*|[{}();]/)) {
            tok = substr(s, RSTART, RLENGTH); before = done substr(s, 1, RSTART - 1)
            done = before tok; s = substr(s, RSTART + RLENGTH)
            if (tok == "{") {
              k = "b"
              if (stmt ~ /namespace[ \t]*$/) k = "a"
              else if (stmt ~ /(namespace[ \t]+[A-Za-z0-9_:]+|extern[ \t]+0)[ \t]*$/) k = "n"
              kind[++sp] = k; if (k != "n") hidden++
              stmt = ""; continue
            }
            if (tok == "}") { if (sp > 0 && kind[sp--] != "n") hidden--; stmt = ""; continue }
            if (tok == ";") { if (!paren) stmt = ""; continue }
            if (tok == "(") { paren++; continue }
            if (tok == ")") { if (paren) paren--; continue }
            sub(/[ \t]+$/, "", before)
            member = before ~ /(\.|->)$/
            qualified = before ~ /[A-Za-z0-9_>]::$/
            if (member && (tok in hook) && match(before, /(^|[^A-Za-z0-9_.>:])up[ \t]*\.$/)) {
              tb = substr(before, RSTART, RLENGTH); gsub(/[^A-Za-z]/, "", tb)
              if ((tb SUBSEP tok) in target) {
                x = target[tb SUBSEP tok]
                if (fl >= at[x]) print "HOOK    " p ":" ln " calls " tb "." tok ", but " x " stands in " lname[at[x]] ", on or below this floor: call " x " itself"
              }
            }
            # A declaration at namespace scope: the name of a function before its
            # parameters, or an extern variable; a static one or one in the
            # anonymous namespace belongs to its file alone.
            if (!hidden && !paren && !member && !qualified && (tok in at) && at[tok] > fl && \
                stmt !~ /(^|[^A-Za-z0-9_])static[^A-Za-z0-9_]/ && \
                (s ~ /^[ \t]*\(/ || (stmt ~ /(^|[^A-Za-z0-9_])extern[^A-Za-z0-9_]/ && s ~ /^[ \t]*([;,=\[{]|$)/)))
              print "DECLARES " p ":" ln " declares " tok ", which only " lname[at[tok]] ", above, defines"
            if (!paren) stmt = stmt " " tok
          }
        }
        close(files[i])
      }
    }' | LC_ALL=C sort -u)
  [ -n "$found" ] || exit 0
  printf '%s\n' "$found" | sed '/^$/d'
  exit 1
fi

# The awk functions of paths and of what the include lines lead to; scan()
# in the check below fills adj[] from the lines it reads.
awk_paths='
  function folder(path,   d) {
    d = path
    if (d !~ /\//) return ""
    sub(/\/[^\/]*$/, "", d)
    return d
  }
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
  # What an include line names, its opening quote or bracket first ("\"a.h"
  # or "<a.h"); "" for any other line.
  function included(line,   quoted, written) {
    if (line !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) return ""
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
    quoted = substr(line, 1, 1) == "\""
    written = substr(line, 2)
    if (!sub(quoted ? "\".*" : ">.*", "", written)) return ""
    return (quoted ? "\"" : "<") written
  }
  # The floor of a folder: its library, else the highest library inside it
  # (a group); src/ itself is below every floor; -1 for any other folder.
  function floorOf(d) { return d == "" ? 0 : (d in floor) ? floor[d] : (d in group) ? group[d] : -1 }
  # The files the include lines lead to from s, transitively: reach[s, f].
  function closure(s,   stack, n, x, part, m, k) {
    if (s in closed) return
    closed[s] = 1
    if (!(s in scanned)) scan(s)
    n = 1; stack[1] = s
    while (n > 0) {
      x = stack[n--]
      m = split(adj[x], part, SUBSEP)
      for (k = 1; k <= m; k++)
        if (part[k] != "" && !((s SUBSEP part[k]) in reach)) {
          reach[s SUBSEP part[k]] = 1
          if (!(part[k] in scanned)) scan(part[k])
          stack[++n] = part[k]
        }
    }
  }
  # The sources of a unity object of the build folder, into srcs (from the
  # repository root); 0 for an object of one source.
  function unitySources(obj, srcs,   u, l2) {
    if (obj !~ /\/Unity\/[^\/]*\.o$/) return 0
    u = build "/" obj; sub(/\.o$/, "", u)
    while ((getline l2 < u) > 0)
      if (match(l2, /^#include "[^"]*"/)) srcs[rel(substr(l2, 11, RLENGTH - 11))] = 1
    close(u)
    return 1
  }
  # A path from the compiler, from the repository root when inside it.
  # A relative one is taken from the build folder, where the compiler ran:
  # ccache with a base_dir, for one, hands it such paths.
  function rel(f) {
    if (substr(f, 1, 1) != "/") f = build "/" f
    f = "/" clean(f)
    return index(f, root "/") == 1 ? substr(f, length(root) + 2) : f
  }
'

# The sources directly in src/ that CMake builds by name (the precompiled
# header's own), which may stand there beside the headers.
named=$(grep -hoE 'src/[A-Za-z0-9_.-]+\.(cpp|cc|cxx|c)\b' CMakeLists.txt cmake/*.cmake 2>/dev/null | sed 's|^src/||' | LC_ALL=C sort -u || true)

# A link stands for a file or folder elsewhere: the checks below would read
# it as the file it is not (or, a folder, not at all), the compiler opens
# the file it points to.
links=""
case $mode in
  check|opened)
    links=$(find src -type l | LC_ALL=C sort | while read -r l; do
      echo "LINK    $l -> $(readlink "$l") (a link under src/ is refused: put the file itself there)"; done) ;;
esac
[ -z "$links" ] || printf '%s\n' "$links"

# The tools. The test server and the pack writer stand on floors of their
# own: each builds one library from its rooms, listed bottom floor first in
# its CMakeLists.txt ("set(NAME_rooms …)"), and stands on one of the
# client's floors ("set(NAME_floor …)"). A room includes only the rooms
# below it, each through its door, and the client's floors up to that one
# (any of their headers, as the tests may: the test server speaks the
# codec's and the network layer's insides). A tool whose folder has a door
# of its own (tools/mkpack/mkpack.h) is entered from outside through that
# door only, the others through the door of each room. Its folder holds its program's source and its door beside
# the rooms, and a folder that gathers rooms (tools/testserver/demo) holds
# nothing. The tests, the benchmarks and the fuzz targets include a tool
# only through its doors, and no tool includes them. "T dir root floor
# program" describes a tool, "R dir room" each of its rooms in order.
tooldesc=""
case $mode in
  check|opened)
    for cm in tools/*/CMakeLists.txt; do
      dir=${cm%/CMakeLists.txt}; name=${dir#tools/}
      rooms=$(awk -v v="${name}_rooms" '
        !on && index($0, "set(" v " ") { on = 1; $0 = substr($0, index($0, "set(" v " ") + length(v) + 5) }
        on { if (i = index($0, ")")) { print substr($0, 1, i - 1); exit } print }' "$cm" | tr -s ' \n\t' ' ')
      [ -n "${rooms// /}" ] || continue
      floor=$(sed -nE "s/^[[:space:]]*set\\(${name}_floor ([A-Za-z0-9_]+)\\).*/\\1/p" "$cm")
      [ -n "$floor" ] && printf '%s\n' "$libs" | grep -q "^$floor " ||
        { echo "$cm: ${name}_floor names no library of CMakeLists.txt" >&2; exit 2; }
      if grep -qE 'target_include_directories\([^)]*\$\{CMAKE_CURRENT_SOURCE_DIR\}\)' "$cm"; then incroot=$dir
      else incroot=$(sed -nE 's/.*target_include_directories\([^)]*\$\{CMAKE_SOURCE_DIR\}\/([^ )]+)\).*/\1/p' "$cm" | head -n1); fi
      [ -n "$incroot" ] || { echo "$cm: no include folder" >&2; exit 2; }
      prog=$(sed -nE 's/^[[:space:]]*add_executable\([^ ]+ ([A-Za-z0-9_]+\.cpp)\).*/\1/p' "$cm" | head -n1)
      tooldesc+="T $dir $incroot $floor $dir/$prog"$'\n'
      for r in $rooms; do tooldesc+="R $dir $dir/$r"$'\n'; done
    done
    ;;
esac
tooldirs=$(printf '%s' "$tooldesc" | awk '$1 == "T" { print $2 }')
tlinks=""
if [ -n "$tooldirs" ]; then
  # shellcheck disable=SC2086
  tlinks=$(find $tooldirs -type l | LC_ALL=C sort | while read -r l; do
    echo "LINK    $l -> $(readlink "$l") (a link under a tool's folder is refused: put the file itself there)"; done)
fi

# What the compiler opened for each object, as Ninja recorded it from the
# compiler's own dependency output: every file a preprocessor reached,
# however the include was written, in the order first opened; the
# libraries' objects in one list, the tools' in another.
depsfile=/dev/null
tooldeps=/dev/null
flagsfile=/dev/null
if [ "$mode" = opened ]; then
  command -v ninja >/dev/null || { echo "--opened reads Ninja's dependency lists: no ninja" >&2; exit 2; }
  [ -f "$build/build.ninja" ] || { echo "$build was not generated for Ninja" >&2; exit 2; }
  tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
  depsfile=$tmp/deps
  ninja -C "$build" -t targets all | LC_ALL=C awk -v libs="$libs" -v tools="$tooldesc" \
    -v libout="$tmp/objects" -v toolout="$tmp/toolobjects.all" '
    BEGIN {
      n = split(libs, list, "\n"); for (i = 1; i <= n; i++) { split(list[i], f, " "); lib["zx_" f[1]] = 1 }
      n = split(tools, list, "\n"); for (i = 1; i <= n; i++) { split(list[i], f, " "); if (f[1] == "T") dir[f[2]] = 1 }
      printf "" > libout; printf "" > toolout
    }
    { o = $0; sub(/: .*/, "", o) }
    o ~ /^CMakeFiles\/zx_[A-Za-z0-9_]+\.dir\/.*\.o$/ { l = o; sub(/^CMakeFiles\//, "", l); sub(/\.dir\/.*/, "", l); if (l in lib) print o > libout }
    o ~ /\.o$/ { for (d in dir) if (index(o, d "/CMakeFiles/") == 1) print o > toolout }
  '
  [ -s "$tmp/objects" ] || { echo "no library objects in $build" >&2; exit 2; }
  xargs ninja -C "$build" -t deps < "$tmp/objects" > "$depsfile"
  LC_ALL=C sort -u "$tmp/toolobjects.all" > "$tmp/toolobjects"
  if [ -s "$tmp/toolobjects" ]; then
    tooldeps=$tmp/tooldeps
    xargs ninja -C "$build" -t deps < "$tmp/toolobjects" > "$tooldeps"
  fi
  # The headers each object's compile flags include ("-include FILE"), one
  # "OBJECT FILE" a line: what they open is judged as the flag's, not as a
  # source's.
  flagsfile=$tmp/flags
  LC_ALL=C awk '
    /^build / { obj = $2; sub(/:$/, "", obj); next }
    /^  FLAGS = / && obj != "" {
      n = split($0, w, /[ \t]+/)
      for (i = 1; i < n; i++) if (w[i] == "-include") print obj "\t" w[i + 1]
      obj = ""
    }' "$build/build.ninja" > "$flagsfile"
fi

# One reading of every file serves both floors' checks: the libraries' files
# under src/ and, for --check and --opened, the tools' and the files of the
# tests, benchmarks and fuzz targets that include them. A file is resolved
# and judged by the rules of where it lies.
others=""
[ -z "$tooldirs" ] || others="$tooldirs tests bench fuzz"
rc=0
# shellcheck disable=SC2086
{ find src $others -type f 2>/dev/null; } | LC_ALL=C sort | LC_ALL=C awk -v mode="$mode" -v libs="$libs" \
  -v named="$named" -v tools="$tooldesc" -v tlinks="$tlinks" -v depsfile="$depsfile" -v tooldeps="$tooldeps" \
  -v flagsfile="$flagsfile" -v root="$root" -v build="${build:-}" "$awk_paths"'
  function top(d) { sub(/\/.*/, "", d); return d }
  # Every file read is listed; only a path out of them asks the disk.
  function exists(p,   q) {
    if (p in file) return 1
    if (index(p, "src/") == 1) return 0
    q = p; gsub(/\x27/, "\x27\\\x27\x27", q)
    return system("test -f \x27" q "\x27") == 0
  }
  # The tool a file lies in, or "".
  function toolOf(p,   t) { for (t in tdir) if (inside(p, t)) return t; return "" }
  # The floor of a tool'"'"'s folder: its room, the top for the tool'"'"'s own
  # folder (its program and door), -1 for any other.
  function tfloor(d, t) { return (d in rfloor) ? rfloor[d] : d == t ? ntop[t] : -1 }
  function users(p) { return index(p, "tests/") == 1 || index(p, "bench/") == 1 || index(p, "fuzz/") == 1 }
  # As the compiler looks. From a library'"'"'s file: beside it (quoted
  # only), then in src/. From a tool'"'"'s: beside it, in src/, then in the
  # tool'"'"'s own include folder; from a test, beside it, in src/, its own
  # folder and then every tool'"'"'s.
  function resolve(p, written, quoted,   c, t, r) {
    t = toolOf(p)
    if (t == "" && !users(p)) {
      if (quoted) { c = clean(folder(p) "/" written); if (exists(c)) return c }
      c = clean("src/" written)
      return exists(c) ? c : ""
    }
    if (quoted) { c = clean(folder(p) "/" written); if (c in file) return c }
    c = clean("src/" written); if (c in file) return c
    if (t != "") { c = clean(troot[t] "/" written); return (c in file) ? c : "" }
    r = p; sub(/\/.*/, "", r)
    c = clean(r "/" written); if (c in file) return c
    for (t in tdir) { c = clean(troot[t] "/" written); if (c in file) return c }
    return ""
  }
  # Every include line of one file (from the repository root), each to the
  # file it finds, kept as the graph the text shows (adj[]); judged by the
  # libraries'"'"' rules for a file under src/, by the tools'"'"' for any other.
  function scan(p,   ln, line, quoted, written, to, shown) {
    scanned[p] = 1; ln = 0
    while ((getline line < p) > 0) {
      ln++
      if ((line = included(line)) == "") continue
      quoted = substr(line, 1, 1) == "\""
      written = substr(line, 2)
      to = resolve(p, written, quoted)
      if (to == "") continue
      adj[p] = adj[p] SUBSEP to
      shown = quoted ? "\"" written "\"" : "<" written ">"
      if (index(p, "src/") == 1) { if (mode != "opened") libEdge(substr(p, 5) ":" ln, substr(p, 5), to, shown) }
      else if (mode == "check") toolEdge(p ":" ln, p, to, shown)
    }
    close(p)
  }
  # Ninja lists each object, then the files it opened, indented, in the
  # order first opened: a header belongs to the source opened last before
  # it (a unity object holds many). Before its first source an object opens
  # what its compile flags include: the precompiled header and any
  # "-include". Each file opened is judged by the rules of the object'"'"'s
  # kind: libOpens() for a library'"'"'s, toolOpens() for a tool'"'"'s.
  function opened(list, kind,   line, f, u) {
    buildrel = rel(build)
    while ((getline line < list) > 0) {
      if (line !~ /^[ \t]/) {
        if (line == "") continue
        obj = line; sub(/: .*/, "", obj)
        if (line !~ /\(VALID\)[ \t]*$/) { print "no current dependency list for " obj ": build first" > "/dev/stderr"; stale = 1 }
        for (f in srcs) delete srcs[f]
        if (!unitySources(obj, srcs)) {
          u = obj; sub(/CMakeFiles\/[^\/]*\.dir\//, "", u); sub(/\.o$/, "", u)
          srcs[exists(clean(u)) ? clean(u) : clean(buildrel "/" u)] = 1
        }
        if (kind == "lib") {
          lib = obj; sub(/^CMakeFiles\/zx_/, "", lib); sub(/\.dir\/.*/, "", lib)
          lf = libfloor[lib]; from = libdir[lib]
        }
        cur = ""
        continue
      }
      f = line; sub(/^[ \t]+/, "", f); f = rel(f)
      if (f in srcs) { cur = f; continue }
      if (kind == "lib") libOpens(f)
      else toolOpens(f)
    }
    close(list)
  }
  # What a library'"'"'s source opened must lie on a floor its library may
  # reach and be reached by include lines from it; a file it opened through
  # an include the text does not show (a macro, a line continued, a comment
  # inside the directive, #include_next) is named with the rule it breaks,
  # or as unseen when it breaks none.
  function libOpens(f,   flag, r, q, who, shown, seen, fd, ff, kind, msg, g, ok, nd) {
    if (index(f, "/") == 1 || index(f, "../") == 1) return
    if (cur == "" && f == "src/pch.h") { cur = f; return }
    if (index(f, "src/") == 1 && ((obj SUBSEP f) in flagged || cur == "")) {
      flag = (obj SUBSEP f) in flagged ? "-include " substr(f, 5) : "a flag"
      fd = folder(substr(f, 5)); ff = floorOf(fd)
      if (ff < 0) fault("NO FLOOR ", "the compile flags of " lib " (" flag ") open " substr(f, 5) " (no library is built from " fd "/)")
      else if (ff > lf) fault("UP      ", "the compile flags of " lib " (" flag ") open " substr(f, 5) ", above its floor")
      cur = f
      return
    }
    if (index(f, "src/") != 1) {
      # The wrapper of the precompiled header is a flag of its own.
      if ((obj SUBSEP f) in flagged) cur = ""
      if (!inside(f, buildrel)) fault("OUTSIDE ", cur " opens " f " (outside src/)")
      return
    }
    closure(cur)
    who = index(cur, "src/") == 1 ? substr(cur, 5) : cur
    shown = substr(f, 5); seen = (cur SUBSEP f) in reach
    # A file reached through a link is judged where it lies.
    if (!seen) {
      r = f; q = f; gsub(/\x27/, "\x27\\\x27\x27", q)
      if ((("realpath -m --relative-to=. \x27" q "\x27") | getline r) > 0 && r != f) {
        shown = shown " (a link to " r ")"
        if (index(r, "src/") != 1) { fault("OUTSIDE ", who " opens " shown); return }
        f = r
      }
      close("realpath -m --relative-to=. \x27" q "\x27")
    }
    fd = folder(substr(f, 5)); ff = floorOf(fd)
    if (ff < 0) {
      if (!seen) fault("NO FLOOR ", who " opens " shown " (no library is built from " fd "/)")
      return
    }
    kind = ""
    if (ff > lf) kind = "UP      "
    if (!seen) {
      # The door rule as for an include line (see libEdge()).
      if (kind == "" && fd != from && fd != "") {
        nd = 0; ok = 0
        for (g in door) if (inside(fd, g) && !inside(from, g) && substr(f, 5) != door[g]) nd = 1
        for (g in group) if (inside(from, g) && inside(fd, g)) ok = 1
        if (nd || (!ok && substr(f, 5) != fd "/" base(fd) ".h")) kind = "NO DOOR "
      }
      if (kind == "") kind = "UNSEEN  "
      msg = who " opens " shown ", which no include line read from it leads to"
    } else msg = who " opens " shown
    if (kind != "") fault(kind, msg)
  }
  # What a tool'"'"'s source opened, read as in the libraries'"'"' check: each file
  # is reached by include lines from it, whose every step the text check
  # holds to the floors.
  function toolOpens(f,   t, ct, kind) {
    if (cur == "" || index(f, "/") == 1 || index(f, "../") == 1 || inside(f, buildrel) || f == "src/pch.h") return
    closure(cur)
    if ((cur SUBSEP f) in reach) return
    # Named with the rule it breaks, as an include line would be, or as
    # unseen when it breaks none.
    t = toolOf(f); ct = toolOf(cur); kind = "UNSEEN  "
    if (t != "" && t != ct || users(f)) kind = "OUTSIDE "
    else if (index(f, "src/") == 1) { if (floorOf(folder(substr(f, 5))) > tbase[ct]) kind = "UP      " }
    else if (t == ct && tfloor(folder(f), t) >= 0 && tfloor(folder(cur), t) >= 0 && folder(f) != folder(cur)) {
      if (tfloor(folder(f), t) > tfloor(folder(cur), t)) kind = "UP      "
      else if (folder(f) != t && f != folder(f) "/" base(folder(f)) ".h") kind = "NO DOOR "
    }
    fault(kind, cur " opens " f ", which no include line read from it leads to")
  }
  function readFlags(   line, f) {
    while ((getline line < flagsfile) > 0) { split(line, f, "\t"); flagged[f[1] SUBSEP rel(f[2])] = 1 }
    close(flagsfile)
  }
  # A fault is told once, and only by the checks (the counts tell none).
  function fault(kind, msg) {
    if ((mode == "check" || mode == "opened") && !((kind msg) in told)) { told[kind msg] = 1; print kind msg }
    bad = 1
  }
  BEGIN {
    n = split(libs, list, "\n")
    for (i = 1; i <= n; i++) {
      split(list[i], f, " "); floor[f[2]] = i; lname[i] = f[1]; libfloor[f[1]] = i; libdir[f[1]] = f[2]
    }
    # Every folder above a library that is no library itself is a group.
    for (d in floor)
      for (g = folder(d); g != ""; g = folder(g))
        if (!(g in floor) && floor[d] > group[g]) group[g] = floor[d]
    split(named, list, "\n")
    for (i in list) if (list[i] != "") rootsrc[list[i]] = 1
    n = split(tools, list, "\n")
    for (i = 1; i <= n; i++) {
      split(list[i], f, " ")
      if (f[1] == "T") { tdir[f[2]] = 1; troot[f[2]] = f[3]; tbase[f[2]] = libfloor[f[4]]; prog[f[5]] = 1; nr[f[2]] = 0; ntools++ }
      if (f[1] == "R") {
        rfloor[f[3]] = ++nr[f[2]]; ntop[f[2]] = nr[f[2]] + 1
        for (g = folder(f[3]); g != f[2] && g != ""; g = folder(g)) tgroup[g] = f[2]
      }
    }
    bad = 0
  }
  { files[++nf] = $0; file[$0] = 1 }
  END {
    # The libraries.
    for (g in group) if (("src/" g "/" base(g) ".h") in file) door[g] = g "/" base(g) ".h"
    for (i = 1; i <= nf; i++) {
      if (index(files[i], "src/") != 1) continue
      p = substr(files[i], 5); d = folder(p)
      if (d == "" ? (p ~ /\.(cpp|cc|cxx|c)$/ && !(p in rootsrc)) \
                  : !(d in floor) && !((d in door) && door[d] == p))
        fault("NO FLOOR ", p (d == "" ? " (a source directly in src/ that no library builds)" \
                           : (d in group) ? " (" d "/ only gathers libraries: it may hold its door, " d "/" base(d) ".h, and nothing else)" \
                           : " (no library is built from " d "/)"))
    }
    for (i = 1; i <= nf; i++) if (index(files[i], "src/") == 1) scan(files[i])
    if (mode == "opened") { readFlags(); opened(depsfile, "lib") }
    if (mode != "check" && mode != "opened") {
      for (k in count) {
        split(k, ends, " -> ")
        mark = ""
        if (k in upc) mark = "  UP " upc[k]
        if (mode == "top" && ((ends[2] SUBSEP ends[1]) in pair)) mark = mark "  BOTH"
        printf "%5d  %s%s\n", count[k], k, mark
      }
      exit 0
    }
    # The tools.
    if (!ntools) exit stale ? 2 : bad
    if (tlinks != "") { print tlinks; bad = 1 }
    for (t in tdir) tdoor[t] = ((t "/" base(t) ".h") in file) ? t "/" base(t) ".h" : ""
    for (i = 1; i <= nf; i++) {
      p = files[i]; t = toolOf(p)
      if (t == "" || base(p) == "CMakeLists.txt") continue
      d = folder(p)
      if (d in rfloor) continue
      if (d == t) { if (!(p in prog) && p != tdoor[t]) fault("NO FLOOR ", p " (" t "/ holds its rooms, its program'"'"'s source and its door, nothing else)"); continue }
      if (d in tgroup) fault("NO FLOOR ", p " (" d "/ only gathers rooms: it holds nothing itself)")
      else fault("NO FLOOR ", p " (no room of " t "/ is built from " d "/)")
    }
    if (mode == "check")
      for (i = 1; i <= nf; i++) if (toolOf(files[i]) != "" || users(files[i])) scan(files[i])
    if (mode == "opened") opened(tooldeps, "tool")
    exit stale ? 2 : bad
  }
  # One include: where (file:line), the including file, the file found (from
  # the repository root) and the include as written.
  function libEdge(where, fromf, to, written,   from, tof, ff, ft, shown, g, ok, up, notdoor, kf, kt) {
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
  function toolEdge(where, p, to, written,   pt, tt, s, d, fl, ff, ft, td, shown) {
    pt = toolOf(p); tt = toolOf(to)
    shown = to " (written " written ")"
    if (pt == "") {
      if (tt == "" || !users(p)) return
      if (tdoor[tt] != "") {
        if (to != tdoor[tt]) fault("NO DOOR ", where " includes " shown " (outside " tt "/ only " tdoor[tt] ")")
      } else if (!(folder(to) in rfloor) || to != folder(to) "/" base(folder(to)) ".h")
        fault("NO DOOR ", where " includes " shown " (outside " folder(to) "/ only its door)")
      return
    }
    if (folder(to) == folder(p)) return
    if (index(to, "src/") == 1) {
      s = substr(to, 5); d = folder(s)
      if (d == "") return
      fl = floorOf(d)
      if (fl < 0) return
      if (fl > tbase[pt]) fault("UP      ", where " includes " shown ", above " lname[tbase[pt]] ", the floor " pt "/ stands on")
      return
    }
    if (tt != pt) { fault("OUTSIDE ", where " includes " shown " (outside the floors of " pt "/)"); return }
    ff = tfloor(folder(p), pt); td = folder(to); ft = tfloor(td, pt)
    if (ff < 0 || ft < 0) return
    if (ft > ff) fault("UP      ", where " includes " shown)
    if (td != pt && to != td "/" base(td) ".h") fault("NO DOOR ", where " includes " shown)
  }
' | { if [ "$mode" = check ] || [ "$mode" = opened ]; then cat; else LC_ALL=C sort -k2,2 -k4,4; fi; } || rc=$?
[ "$rc" -ne 0 ] || [ -z "$links" ] || rc=1
exit "$rc"
