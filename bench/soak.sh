#!/usr/bin/env bash
# A long walk of the Release client under Xvfb against the test server, to
# see what grows: log in, lobby, join a room, play a match to its result,
# back to the lobby, ROUNDS times; every third match has chat lines and a
# dropped match link ("!tran rot"). After each round it prints the client's
# resident memory, open descriptors and threads, and at the end any error
# line of the client's boot log. Not run by CI.
#
#   B=build/rel bench/soak.sh                 # 20 rounds (about 30 minutes)
#   ROUNDS=5 MATCH_SECS=20 B=build/rel bench/soak.sh
#
# Env: B (build folder with zindra, tools/mkpack/mkpack and
# tools/testserver/zx_testserver), ROUNDS (20), MATCH_SECS (length of each
# match, 70), DISP (the Xvfb display, :85), SOAK_DIR (its working folder,
# a new temporary one by default), RENDERER (software or opengl, left to
# SDL when unset). Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
B=${B:-build/rel}
ROUNDS=${ROUNDS:-20}
MATCH_SECS=${MATCH_SECS:-70}
DISP=${DISP:-:85}
H=${SOAK_DIR:-$(mktemp -d /tmp/zx-soak-XXXXXX)}
for t in "$B/zindra" "$B/tools/mkpack/mkpack" "$B/tools/testserver/zx_testserver"; do
  [ -x "$t" ] || { echo "soak: $t is missing; build it first (see README.md)" >&2; exit 1; }
done
for c in Xvfb xdotool xwininfo; do
  command -v "$c" >/dev/null || { echo "soak: $c is needed" >&2; exit 1; }
done
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
[ -n "${RENDERER:-}" ] && export SDL_RENDER_DRIVER="$RENDERER"

mkdir -p "$H/data/Korvane/Korvane"
pids=()
xvfb=""
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$DISP" -screen 0 1024x768x24 >"$H/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do DISPLAY="$DISP" xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

"$B/tools/mkpack/mkpack" --demo "$H/packs" >/dev/null
session="$H/data/Korvane/Korvane/session.txt"
(umask 077 && od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$session" && echo >>"$session")
slog="$H/server.log"
"$B/tools/testserver/zx_testserver" --account demo:demo1234 --token-file "$session" \
  --update-dir "$H/packs" --ca-out "$H/ca.pem" >"$slog" 2>&1 &
pids+=($!)
for _ in $(seq 200); do grep -q '^PIN ' "$slog" && break; sleep 0.05; done
port=$(sed -n 's/^PORT //p' "$slog")
pin=$(sed -n 's/^PIN //p' "$slog")
web=$(sed -n 's/^WEB //p' "$slog")
[ -n "$port" ] && [ -n "$pin" ] && [ -n "$web" ] || { echo "soak: the test server did not start" >&2; cat "$slog" >&2; exit 1; }

clog="$H/client.log"
XDG_DATA_HOME="$H/data" DISPLAY="$DISP" KORVANE_LOBBY="127.0.0.1:$port" KORVANE_PIN="$pin" \
  KORVANE_SERVER_NAME=127.0.0.1 KORVANE_WEB="127.0.0.1:$web" KORVANE_CA="$H/ca.pem" \
  "$B/zindra" >"$clog" 2>&1 &
client=$!
pids+=("$client")

# The client's window at the display's corner. SDL may make and drop a
# window of the same name first, so the search runs until a move succeeds.
win=""
for _ in $(seq 150); do
  win=$(DISPLAY="$DISP" xwininfo -root -tree 2>/dev/null | awk 'tolower($0) ~ /zindra/ {print $1; exit}' || true)
  [ -n "$win" ] && DISPLAY="$DISP" xdotool windowmove "$win" 0 0 2>/dev/null && break
  win=""
  sleep 0.2
done
[ -n "$win" ] || { echo "soak: the client's window never showed" >&2; exit 1; }

alive() { kill -0 "$client" 2>/dev/null; }
click() {
  DISPLAY="$DISP" xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.15
  DISPLAY="$DISP" xdotool mouseup 1
  sleep "${3:-0.5}"
}
# Types a chat line into the focused field and sends it.
say() {
  DISPLAY="$DISP" xdotool type --delay 30 "$1"
  DISPLAY="$DISP" xdotool key Return
  sleep 0.5
}
key() { DISPLAY="$DISP" xdotool key "$1"; sleep 0.5; }
shot() { command -v import >/dev/null && DISPLAY="$DISP" import -window "$win" "$H/$1.png" || true; }
# Waits until the server log has a line matching $1 after line $2 (at most $3 seconds).
await() {
  local pat=$1 from=$2 secs=$3
  for _ in $(seq $((secs * 10))); do
    tail -n +"$from" "$slog" | grep -q -- "$pat" && return 0
    alive || return 1
    sleep 0.1
  done
  return 1
}
lines() { wc -l <"$slog"; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$client/status"; }
threads() { awk '/^Threads/ {print $2}' "/proc/$client/status"; }
fds() { ls "/proc/$client/fd" | wc -l; }

# The places the walk clicks, on the 800 x 600 window.
LOGIN_USER=(448 425)  # the login form's account field
LOGIN_PASS=(448 450)  # and its password field
CHANNEL=(510 300)     # the first channel of the channel screen
GIFT_OK=(400 473)     # the gift shown on the first visit to the lobby
ROOM_ROW=(400 165)    # the lobby's first room (a click joins it)
ROOM_CHAT=(260 532)   # the waiting room's chat field
BACK=(120 583)        # the bottom bar's way back: room -> lobby

# Start-up: the update screen fetches the packs, then the login form.
for _ in $(seq 600); do grep -q "GET taffo.dat" "$slog" 2>/dev/null && break; alive || break; sleep 0.1; done
sleep 4
click "${LOGIN_USER[@]}" 0.3
DISPLAY="$DISP" xdotool type --delay 30 demo
click "${LOGIN_PASS[@]}" 0.3
DISPLAY="$DISP" xdotool type --delay 30 demo1234
key Return
sleep 3
click "${CHANNEL[@]}" 3
click "${GIFT_OK[@]}" 1.5
shot lobby

printf 'round\trss_kb\tfds\tthreads\tresult\n' | tee "$H/soak.tsv"
status=0
for round in $(seq "$ROUNDS"); do
  alive || { echo "soak: the client ended in round $round" >&2; status=1; break; }
  click "${ROOM_ROW[@]}" 2
  click "${ROOM_CHAT[@]}" 0.3
  third=$((round % 3 == 0))
  if [ "$third" = 1 ]; then
    say "Chào cả phòng, trận thứ $round đây!"
    say "!tran rot $((MATCH_SECS / 3))"
  fi
  say "!tran het $MATCH_SECS"
  mark=$(($(lines) + 1))
  say "!tran choi"
  result=ok
  if ! await "người, phòng" "$mark" 20; then
    result=no-match
  else
    # A dropped match link is taken up again and the match plays on to its
    # end, which the server calls when its time is up.
    if [ "$third" = 1 ] && ! await "rớt máy trận" "$mark" $((MATCH_SECS + 30)); then result=no-drop; fi
    await "kết thúc" "$mark" $((MATCH_SECS + 30)) || result=no-end
    sleep 10  # the result, then back in the waiting room by itself
  fi
  shot "round-$round"
  click "${BACK[@]}" 2
  alive || { echo "soak: the client ended in round $round" >&2; status=1; break; }
  printf '%s\t%s\t%s\t%s\t%s\n' "$round" "$(rss_kb)" "$(fds)" "$(threads)" "$result" | tee -a "$H/soak.tsv"
done

# The boot log is the client's own; its standard error also carries the
# sound library's complaints about a machine without a sound card.
boot=$(find "$H/data" -name boot.txt 2>/dev/null | head -1)
echo "soak: error lines of the boot log (${boot:-none written}):"
[ -n "$boot" ] && { grep -inE "error|lỗi|fail|assert|abort|exception|crash" "$boot" || echo "  none"; }
echo "soak: error lines of the client's standard error ($clog), sound-card lines left out:"
grep -inE "error|lỗi|assert|abort|sanitizer|exception" "$clog" | grep -v "ALSA lib" || echo "  none"
if [ -s "$H/soak.tsv" ]; then
  awk -F'\t' 'NR == 3 {two = $2} NR > 1 {last = $2; n = $1} END {
    if (two > 0) printf "soak: resident memory after round %d is %.1f%% of round 2\n", n, 100 * last / two }' "$H/soak.tsv"
fi
echo "soak: results in $H"
exit "$status"
