#!/usr/bin/env bash
# Checks that every test starts from the state before main: every writable
# variable the client's libraries define (their symbol tables, read with nm)
# is either put back before each test by tests/support/fresh_state.cpp or
# listed, with its reason, in tests/support/fresh_state_exempt.txt as state
# no test can change. What the fresh state puts back is what it says it
# keeps: a test binary started with --fresh-state-names prints it.
#
# Writable means a data object (nm's B, D, b, d, and the shared copies of
# inline variables and static members, u and V; thread-local ones too)
# outside the read-only sections; what the compiler makes for itself
# (vtables, type information, guard variables, the sanitizers' records) and
# what the standard library and the json library define are not the
# client's state. File-local variables (b, d) count as well: a function's
# own static and an anonymous namespace's variable leak between tests like
# any other. A function's parameter list is written "()" in the names, so a
# name stays one line.
#
#   scripts/fresh-state-check.sh BUILD_DIR   after a build; names each
#                                            variable neither restored nor
#                                            exempt, and each exemption or
#                                            kept name that matches nothing;
#                                            exits 1 when there is any
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/fresh-state-check.sh BUILD_DIR}
exempt=tests/support/fresh_state_exempt.txt
probe=$build/tests/test_platform

libs=()
while read -r name; do
  libs+=("$build/libzx_$name.a")
done < <(sed -n 's/^zx_add_lib( *\([a-z_0-9]*\) .*/\1/p' CMakeLists.txt)
# The test server's and the pack writer's libraries are linked into every
# test binary: their state leaks from one test into the next like the
# client's.
libs+=("$build/tools/testserver/libzx_testserver_lib.a" "$build/tools/mkpack/libzx_mkpack.a")
for lib in "${libs[@]}"; do
  [ -f "$lib" ] || { echo "fresh-state-check: $lib is missing: build first" >&2; exit 2; }
done
[ -x "$probe" ] || { echo "fresh-state-check: $probe is missing: build first" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A name as the lists compare it: without ABI tags, and with a function's
# parameter list written "()", so a name stays one line.
normal='
  function normal(n) {
    gsub(/\[abi:cxx11\]/, "", n)
    gsub(/\(anonymous namespace\)/, "\001", n)
    while (n ~ /\([^()]*\)/) gsub(/\([^()]*\)/, "\002", n)
    gsub(/\002/, "()", n)
    gsub(/\001/, "(anonymous namespace)", n)
    return n
  }'

# One line a variable, keyed by what defines it: a global ("B", "D", "u",
# "V") by its name, which the linker makes one; a file-local one ("b", "d")
# by its library, its object and its name, since every object may hold its
# own of one name. The columns: key, name, "global" or "file-local",
# library, object.
for lib in "${libs[@]}"; do
  base=$(basename "$lib" .a)
  nm -A -f sysv -C --defined-only "$lib" 2>/dev/null | awk -F'|' -v lib="${base#libzx_}" '
    {
      cls = $3; gsub(/ /, "", cls); type = $4; gsub(/ /, "", type); sect = $7; gsub(/ /, "", sect)
      name = $1; sub(/ +$/, "", name)
      if ((type != "OBJECT" && type != "TLS") || cls !~ /^[BDuVbd]$/) next
      if (sect ~ /^\.(rodata|data\.rel\.ro)/) next
      # "libzx_app.a:unity_0_cxx.cxx.o:name": the archive, its member, the name.
      match(name, /^[^:]*\.a:[^:]*:/)
      member = substr(name, 1, RLENGTH - 1); sub(/^[^:]*:/, "", member)
      name = substr(name, RLENGTH + 1)
      if (name ~ /^(guard variable for|vtable for|typeinfo|VTT for|construction vtable for|DW\.ref\.|__asan|___asan|__odr_asan|__sancov|\.L)/) next
      if (name ~ /^(std|nlohmann|__gnu_cxx|__cxxabiv1)::/) next
      print normal(name) "\t" (cls ~ /[bd]/ ? "file-local" : "global") "\t" lib "\t" member
    }
    '"$normal" | awk -F'\t' '{ print ($2 == "global" ? "G " $1 : "L " $3 " " $4 " " $1) "\t" $0 }'
done | sort -t$'\t' -k1,1 -u > "$tmp/defined"

# What the fresh state keeps: "at ADDRESS NAME-AS-WRITTEN" for a value it
# copies, "in LIBRARY NAME" for one a call of its own puts back.
ASAN_OPTIONS=detect_leaks=0 "$probe" --fresh-state-names > "$tmp/kept-raw"
map=$probe.map
[ -f "$map" ] || { echo "fresh-state-check: $map is missing: build first" >&2; exit 2; }
# The probe's data objects by address ("ADDRESS SIZE CLASS NAME", hex), and
# the input sections of the libraries' objects the link placed
# ("START SIZE LIBRARY OBJECT").
nm -f sysv -C --defined-only "$probe" | awk -F'|' '
  { type = $4; gsub(/ /, "", type); if (type != "OBJECT") next
    cls = $3; gsub(/ /, "", cls); v = $2; gsub(/ /, "", v); z = $5; gsub(/ /, "", z)
    name = $1; sub(/ +$/, "", name); print v "\t" z "\t" cls "\t" normal(name) }
  '"$normal" > "$tmp/symbols"
awk '$NF ~ /^([^ ()]*\/)?libzx_[a-z_0-9]+\.a\([^)]*\):\(\.(t?bss|t?data)/ {
    split($NF, f, /[()]/); lib = f[1]; sub(/^.*\//, "", lib); sub(/^libzx_/, "", lib); sub(/\.a$/, "", lib)
    print $1 "\t" $3 "\t" lib "\t" f[2] }' "$map" > "$tmp/sections"
awk -F'\t' -v symFile="$tmp/symbols" -v secFile="$tmp/sections" '
  function hex(h,   i, c, v) { h = tolower(h); sub(/^0x/, "", h); v = 0
    for (i = 1; i <= length(h); i++) { c = index("0123456789abcdef", substr(h, i, 1)) - 1; v = v * 16 + c }
    return v }
  BEGIN {
    while ((getline line < symFile) > 0) { split(line, f, "\t"); ns++; sa[ns] = hex(f[1]); sz[ns] = hex(f[2]); sc[ns] = f[3]; sn[ns] = f[4] }
    while ((getline line < secFile) > 0) { split(line, f, "\t"); nc++; ca[nc] = hex(f[1]); cz[nc] = hex(f[2]); cl[nc] = f[3]; co[nc] = f[4] }
  }
  $0 ~ /^in / { print; next }
  $0 ~ /^at / {
    split($0, w, " "); a = hex(w[2]); written = substr($0, length(w[1]) + length(w[2]) + 3)
    s = 0; for (i = 1; i <= ns; i++) if (sa[i] <= a && a < sa[i] + (sz[i] > 0 ? sz[i] : 1)) { s = i; break }
    c = 0; for (i = 1; i <= nc; i++) if (ca[i] <= a && a < ca[i] + cz[i]) { c = i; break }
    if (!s || !c) { print "unplaced\t" written; next }
    print "at\t" sc[s] "\t" cl[c] "\t" co[c] "\t" sn[s] "\t" written
    next
  }
  { print "bad\t" $0 }' "$tmp/kept-raw" > "$tmp/kept-at"

# Exemptions: the library, the name (either a shell pattern when it holds
# "*"), two spaces or more, the reason; "#" starts a comment line. A field
# of an object kept field by field is named "object.field".
awk '!/^[[:space:]]*(#|$)/' "$exempt" > "$tmp/lines"
if grep -v '^[a-z_0-9*]\+ [^ ].*[^ ]  \+[^ ]' "$tmp/lines" > "$tmp/bad"; then
  echo "fresh-state-check: every line of $exempt gives a library, a name and, two spaces on, its reason:" >&2
  cat "$tmp/bad" >&2
  exit 1
fi
sed -e 's/ /\t/' -e 's/  \+/\t/' "$tmp/lines" > "$tmp/exempt"

# The fields of each type kept field by field, from the debug information
# of tests/support/fresh_state_fields.cpp: "OBJECT FIELD" a line.
fields_obj=$(find "$build/tests" -path '*zx_testsupport.dir/*' -name 'fresh_state_fields.cpp.o' | head -1)
[ -n "$fields_obj" ] || { echo "fresh-state-check: the object of tests/support/fresh_state_fields.cpp is missing: build first" >&2; exit 2; }
readelf --debug-dump=info "$fields_obj" 2>/dev/null | awk '
  function ref(v) { sub(/^<0x/, "", v); sub(/>$/, "", v); return v }
  /^ *<[0-9]+><[0-9a-f]+>: Abbrev Number: [0-9]+ \(DW_TAG_/ {
    d = $1; gsub(/^<[0-9]+><|>:$/, "", d); lvl = $1; sub(/^</, "", lvl); sub(/>.*/, "", lvl)
    cur = d; tag[cur] = $NF; gsub(/[()]/, "", tag[cur])
    up[cur] = (lvl > 0) ? at[lvl - 1] : ""; at[lvl] = cur; next
  }
  /^ *<[0-9]+><[0-9a-f]+>: Abbrev Number: 0/ { cur = ""; next }
  cur != "" && $2 == "DW_AT_name" { v = $0; sub(/.*: /, "", v); name[cur] = v; next }
  cur != "" && $2 == "DW_AT_type" { type[cur] = ref($NF); next }
  cur != "" && $2 == "DW_AT_declaration" { decl[cur] = 1; next }
  END {
    for (v in tag) {
      if (tag[v] != "DW_TAG_variable" || name[v] !~ /^fieldsOf_/) continue
      obj = substr(name[v], 10)
      t = type[v]
      while (tag[t] ~ /DW_TAG_(pointer|const|volatile)_type|DW_TAG_typedef/) t = type[t]
      if (decl[t]) for (u in tag) if (name[u] == name[t] && tag[u] == tag[t] && !decl[u]) { t = u; break }
      print obj "\t"
      for (m in tag) if (up[m] == t && tag[m] == "DW_TAG_member") print obj "\t" name[m]
    }
  }' | sort -u > "$tmp/fields"

awk -F'\t' -v keptFile="$tmp/kept-at" -v exemptFile="$tmp/exempt" -v fieldFile="$tmp/fields" '
  function glob(p,   r) {
    r = p; gsub(/[][\\.^$+?{}|()]/, "\\\\&", r); gsub(/\*/, ".*", r); return "^" r "$"
  }
  function keyOf(cls, lib, member, name) { return cls ~ /^[bd]$/ ? "L " lib " " member " " name : "G " name }
  # A file-local variable the test support cannot reach yet is listed with
  # the reason "unreached: …": counted apart, so the gap stays in sight.
  function exempt(e) {
    used[e] = 1
    if (reason[e] ~ /^unreached:/) unreached++; else exempted[$3]++
  }
  function fail(msg) { print "fresh-state-check: " msg; bad++ }
  BEGIN {
    while ((getline line < exemptFile) > 0) {
      split(line, f, "\t"); e = f[1] "\t" f[2]
      if (e ~ /\*/) { pats[e] = glob(f[2]); plib[e] = glob(f[1]) } else { exact[e] = 1; exactName[f[2]] = f[1] }
      reason[e] = f[3]
    }
    while ((getline line < fieldFile) > 0) {
      split(line, f, "\t"); typed[f[1]] = 1; if (f[2] != "") field[f[1] SUBSEP f[2]] = 1
    }
    while ((getline line < keptFile) > 0) {
      split(line, f, "\t")
      if (f[1] == "at") {
        key = keyOf(f[2], f[3], f[4], f[5]); kept[key] = 1; keptAs[key] = f[6]
        # "net.host" keeps the field host of net.
        if (f[6] ~ /\./) {
          obj = f[6]; sub(/\.[^.]*$/, "", obj); gsub(/\(\)/, "", obj); fld = f[6]; sub(/.*\./, "", fld)
          byField[obj] = f[3]; keptField[obj SUBSEP fld] = 1; wholeKey[obj] = key
        } else whole[key] = 1
      } else if (f[1] ~ /^in /) {
        split(f[1], w, " "); n = substr(f[1], length(w[1]) + length(w[2]) + 3)
        named[w[2] "\t" n] = 1; namedName[n] = w[2]
      } else if (f[1] == "unplaced") fail("the fresh state keeps " f[2] ", which lies in no library (is it the test support'"'"'s own?)")
      else fail("unreadable line of --fresh-state-names: " f[2])
    }
  }
  # The kept names, resolved against what the libraries define.
  {
    key = $1; name = $2; lib = $4
    if (key in kept) { restored++; next }
    # A global is one whichever library holds its copy; its line names the
    # library of its declaration.
    if ($3 == "global" && (name in namedName)) lib = namedName[name]
    else if ($3 == "global" && (name in exactName)) lib = exactName[name]
    if ((lib "\t" name) in named) { restored++; namedUsed[lib "\t" name]++; next }
    if ((lib "\t" name) in exact) { exempt(lib "\t" name); exactUsed[lib "\t" name]++; next }
    for (p in pats) if (name ~ pats[p] && lib ~ plib[p]) { exempt(p); next }
    fail($3 " " name " (" lib ", " $5 ") is neither restored before each test nor exempt")
  }
  END {
    for (n in named) {
      split(n, f, "\t")
      if (!(n in namedUsed)) fail("the fresh state names " f[2] " in " f[1] ", which that library does not define")
      else if (namedUsed[n] > 1) fail("the fresh state names " f[2] " in " f[1] ", which " namedUsed[n] " of its objects define: restore each by its address, or give them names of their own")
    }
    # An object kept field by field: every field of its type is kept or
    # exempt, so a field added later is named until it is.
    for (obj in byField) {
      if (!(obj in typed)) { fail("the fresh state keeps " obj " field by field, but tests/support/fresh_state_fields.cpp names no fieldsOf_" obj); continue }
      for (k in field) {
        split(k, f, SUBSEP); if (f[1] != obj) continue
        if ((obj SUBSEP f[2]) in keptField) continue
        if ((byField[obj] "\t" obj "." f[2]) in exact) { used[byField[obj] "\t" obj "." f[2]] = 1; continue }
        fail("the field " obj "." f[2] " (" byField[obj] ") is neither restored before each test nor exempt")
      }
      for (k in keptField) { split(k, f, SUBSEP); if (f[1] == obj && !((obj SUBSEP f[2]) in field)) fail("the fresh state keeps " obj "." f[2] ", which its type does not have") }
    }
    for (obj in typed) if (!(obj in byField)) fail("tests/support/fresh_state_fields.cpp names fieldsOf_" obj ", which the fresh state does not keep field by field")
    for (e in exact) {
      split(e, f, "\t")
      if (!(e in used)) fail("the exemption " f[2] " of " f[1] " matches nothing")
      else if (exactUsed[e] > 1) fail("the exemption " f[2] " of " f[1] " matches " exactUsed[e] " objects: give them names of their own")
    }
    for (p in pats) if (!(p in used)) { split(p, f, "\t"); fail("the exemption " f[2] " of " f[1] " matches nothing") }
    printf "fresh-state-check: %d writable variables, %d restored, %d exempt (%d global, %d file-local), %d file-local not reached yet\n",
      NR, restored, exempted["global"] + exempted["file-local"], exempted["global"], exempted["file-local"], unreached
    if (bad) { printf "fresh-state-check: %d to mend: keep the variable in tests/support/fresh_state.cpp, or exempt it with its library and reason in %s\n", bad, "tests/support/fresh_state_exempt.txt"; exit 1 }
  }' "$tmp/defined"
