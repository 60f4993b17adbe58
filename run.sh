#!/usr/bin/env bash
# Installs what is missing, builds the client and the loopback test server,
# starts the server and then the client pointed at it. The server is also
# the client's update host: it publishes the demo resource packs, which the
# client's data updater fetches on its first run (and finds current on
# later runs). The client keeps its data in a folder of its own under build/ (never
# the player's real data folder), so no real session token is handed to the
# test server, whose log shows frame bytes. With a saved session the client
# logs in again at start-up; when there is none, a demo session for the test
# server's account "demo" is saved first. The server stops when the client
# exits.
#
# ./run.sh --second, while a ./run.sh runs, starts a second client against
# that server, logged in as "demo2" (with a data folder of its own, also
# under build/), so that the two accounts meet: letters, whispers, blocking,
# reports and invitations. It neither builds nor starts a server, and leaves
# the server's log as it is. The arguments after it go to the client.
set -euo pipefail
cd "$(dirname "$0")"

log=build/release/testserver.log
ca=build/release/testserver-ca.pem
pidfile=build/release/testserver.pid
# The second account's data folder and saved session, which the server is
# told of when it starts, so that the second client logs in by itself.
second_home="$PWD/build/demo-home2"
second_data="$second_home/Korvane/data"
second_session="$second_data/Korvane/session.txt"
new_session() {
  (umask 077 && od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$1" && echo >>"$1")
}
# The server's port, PIN and update host, as its log gives them; fails
# while the log does not give all three.
read_server() {
  port=$(sed -n 's/^PORT //p' "$log")
  pin=$(sed -n 's/^PIN //p' "$log")
  web=$(sed -n 's/^WEB //p' "$log")
  [ -n "$port" ] && [ -n "$pin" ] && [ -n "$web" ]
}
# Points the client started next at that server.
client_env() {
  export KORVANE_LOBBY="127.0.0.1:$port" KORVANE_PIN="$pin" KORVANE_SERVER_NAME=127.0.0.1 \
    KORVANE_WEB="127.0.0.1:$web" KORVANE_CA="$ca"
}

if [ "${1:-}" = "--second" ]; then
  shift
  if [ ! -s "$pidfile" ] || ! kill -0 "$(cat "$pidfile")" 2>/dev/null || [ ! -s "$log" ]; then
    echo "run.sh --second: no test server is running; start ./run.sh first" >&2
    exit 1
  fi
  if ! read_server; then
    echo "run.sh --second: the test server has not started yet (see $log)" >&2
    exit 1
  fi
  if [ ! -d "$second_data/Korvane" ]; then
    echo "run.sh --second: the running server was started without a second account's session; restart ./run.sh" >&2
    exit 1
  fi
  echo "run.sh --second: a second client (demo2) on 127.0.0.1:$port, its data in $second_data"
  client_env
  XDG_DATA_HOME="$second_home" exec build/release/zindra "$@"
fi

scripts/deps.sh
# Each library compiled as one file, like ./test.sh: on a small machine a
# first build spends most of its time parsing the same headers again.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZX_TESTS=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 >/dev/null
cmake --build build/release -j"$(nproc)" --target zindra mkpack zx_testserver

export XDG_DATA_HOME="$PWD/build/demo-home"
data="$XDG_DATA_HOME/Korvane/data"
first_run=0
[ -d "$data" ] || first_run=1
mkdir -p "$data"
(umask 077 && mkdir -p "$data/Korvane")
# The packs the update host publishes; the client downloads them itself.
packs=build/release/demo-update
rm -rf "$packs"
build/release/tools/mkpack/mkpack --demo "$packs"

# Only a first run gets a saved demo session; once it is deleted the client
# starts at the login screen (account "demo", password "demo1234"; "demo2",
# same password, has the adventure hero's older bar of fixed shortcut keys).
session="$data/Korvane/session.txt"
if [ "$first_run" = 1 ] && [ ! -s "$session" ]; then
  new_session "$session"
  echo "run.sh: saved a demo session for the test server in $session"
fi
token_args=()
[ -s "$session" ] && token_args=(--token-file "$session")
# The second client's session, saved on the first run of its data folder
# like the first one's; ./run.sh --second starts that client.
if [ ! -d "$second_data/Korvane" ]; then
  mkdir -p "$second_data"
  (umask 077 && mkdir -p "$second_data/Korvane")
  new_session "$second_session"
fi
[ -s "$second_session" ] && token_args+=(--account-token "demo2:$second_session")

# The token reaches the server through the session file, never through its
# command line, so it does not show in the process list.
# A pause halfway through each pack lets the download's progress be seen.
# ZX_APP_VERSION=3.0.0 ./run.sh has the server announce a newer client build.
app_args=()
[ -n "${ZX_APP_VERSION:-}" ] && app_args=(--app-version "$ZX_APP_VERSION")
# ZX_SERVER_ARGS="--basket-event --care-cat" ./run.sh hands the test server
# more of its demo options (split on spaces).
read -r -a extra_args <<<"${ZX_SERVER_ARGS:-}"
app_args+=("${extra_args[@]}")
build/release/tools/testserver/zx_testserver --account demo:demo1234 --account demo2:demo1234 --fixed-keys demo2 "${token_args[@]}" \
  --update-dir "$packs" --update-pause 1500 "${app_args[@]}" --ca-out "$ca" >"$log" 2>&1 &
server=$!
# ./run.sh --second finds the running server through this file.
echo "$server" >"$pidfile"
trap 'rm -f "$pidfile"; kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

for _ in $(seq 200); do
  grep -q '^PIN ' "$log" && break
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$log" >&2
    exit 1
  fi
  sleep 0.05
done
if ! read_server; then
  echo "run.sh: the test server did not start (see $log)" >&2
  exit 1
fi
echo "run.sh: test server on 127.0.0.1:$port, update host on 127.0.0.1:$web, its log in $log"
# The server's log follows in this terminal, so the connection can be seen.
tail -n +1 -f "$log" &
follower=$!
trap 'rm -f "$pidfile"; kill "$follower" "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

client_env
build/release/zindra "$@"
