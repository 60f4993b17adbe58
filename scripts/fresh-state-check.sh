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
for lib in "${libs[@]}"; do
  [ -f "$lib" ] || { echo "fresh-state-check: $lib is missing: build first" >&2; exit 2; }
done
[ -x "$probe" ] || { echo "fresh-state-check: $probe is missing: build first" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One line a variable: its name, then "global" or "file-local", then the
# library that defines it.
for lib in "${libs[@]}"; do
  base=$(basename "$lib" .a)
  nm -f sysv -C --defined-only "$lib" 2>/dev/null | awk -F'|' -v lib="${base#libzx_}" '
    {
      cls = $3; gsub(/ /, "", cls); type = $4; gsub(/ /, "", type); sect = $7; gsub(/ /, "", sect)
      name = $1; sub(/ +$/, "", name)
      if ((type != "OBJECT" && type != "TLS") || cls !~ /^[BDuVbd]$/) next
      if (sect ~ /^\.(rodata|data\.rel\.ro)/) next
      if (name ~ /^(guard variable for|vtable for|typeinfo|VTT for|construction vtable for|DW\.ref\.|__asan|___asan|__odr_asan|__sancov|\.L)/) next
      if (name ~ /^(std|nlohmann|__gnu_cxx|__cxxabiv1)::/) next
      gsub(/\[abi:cxx11\]/, "", name)
      gsub(/\(anonymous namespace\)/, "\001", name)
      while (name ~ /\([^()]*\)/) gsub(/\([^()]*\)/, "\002", name)
      gsub(/\002/, "()", name)
      gsub(/\001/, "(anonymous namespace)", name)
      print name "\t" (cls ~ /[bd]/ ? "file-local" : "global") "\t" lib
    }'
done | sort -t$'\t' -k1,1 -u > "$tmp/defined"

ASAN_OPTIONS=detect_leaks=0 "$probe" --fresh-state-names | sort -u > "$tmp/kept"
# Exemptions: a name (a shell pattern when it holds "*"), two spaces or more,
# the reason; "#" starts a comment line.
awk '!/^[[:space:]]*(#|$)/' "$exempt" > "$tmp/lines"
if grep -v '[^ ]  \+[^ ]' "$tmp/lines" > "$tmp/bad"; then
  echo "fresh-state-check: every line of $exempt gives a name and, two spaces on, its reason:" >&2
  cat "$tmp/bad" >&2
  exit 1
fi
sed 's/  \+/\t/' "$tmp/lines" > "$tmp/exempt"

awk -F'\t' -v keptFile="$tmp/kept" -v exemptFile="$tmp/exempt" '
  function glob(p,   r) {
    r = p; gsub(/[][\\.^$+?{}|()]/, "\\\\&", r); gsub(/\*/, ".*", r); return "^" r "$"
  }
  # A file-local variable the test support cannot reach yet is listed with
  # the reason "unreached: …": counted apart, so the gap stays in sight.
  function exempt(e) {
    used[e] = 1
    if (reason[e] ~ /^unreached:/) unreached++; else exempted[$2]++
  }
  BEGIN {
    while ((getline k < keptFile) > 0) kept[k] = 1
    while ((getline line < exemptFile) > 0) {
      split(line, f, "\t"); e = f[1]
      if (e ~ /\*/) pats[e] = glob(e); else exact[e] = 1
      reason[e] = f[2]
    }
  }
  {
    name = $1; seen[name] = 1
    if (name in kept) { restored++; next }
    if (name in exact) { exempt(name); next }
    for (p in pats) if (name ~ pats[p]) { exempt(p); next }
    printf "fresh-state-check: %s %s (%s) is neither restored before each test nor exempt\n", $2, name, $3
    bad++
  }
  END {
    for (k in kept) if (!(k in seen)) { printf "fresh-state-check: the fresh state keeps %s, which no library defines\n", k; bad++ }
    for (e in exact) if (!(e in used)) { printf "fresh-state-check: the exemption %s matches nothing\n", e; bad++ }
    for (p in pats) if (!(p in used)) { printf "fresh-state-check: the exemption %s matches nothing\n", p; bad++ }
    printf "fresh-state-check: %d writable variables, %d restored, %d exempt (%d global, %d file-local), %d file-local not reached yet\n",
      NR, restored, exempted["global"] + exempted["file-local"], exempted["global"], exempted["file-local"], unreached
    if (bad) { printf "fresh-state-check: %d to mend: keep the variable in tests/support/fresh_state.cpp, or exempt it with its reason in %s\n", bad, "tests/support/fresh_state_exempt.txt"; exit 1 }
  }' "$tmp/defined"
