#!/usr/bin/env bash
# Starts the test back end in STATE_DIR: a private PostgreSQL cluster on a loopback port
# and one parse-server per Parse application (two ports, two databases). Waits for their
# health answers and writes STATE_DIR/env with the variables the tests read. Exits non-zero
# with a message when a peer does not come up in time.
#   tools/peers/start.sh STATE_DIR
set -euo pipefail
STATE=${1:?usage: start.sh STATE_DIR}
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
# shellcheck source=tools/peers/postgres.sh
. "$HERE/postgres.sh"
PG_BIN=$(find_pg_bin) ||
  { echo "error: PostgreSQL's programs (initdb, pg_ctl) are not installed (apt-get install postgresql)" >&2; exit 1; }
WAIT_SECONDS=${PEMDOR_PEER_WAIT_SECONDS:-60}
mkdir -p "$STATE"
STATE=$(cd "$STATE" && pwd)

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# postgres refuses to run as root: as root the cluster belongs to the postgres user.
as_db_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# As root the cluster lives in a folder of its own that the postgres user can reach (STATE
# may sit under a folder only root may enter); stop.sh removes it.
if [ "$(id -u)" -eq 0 ]; then
  PG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/pemdor-pg.XXXXXX")
  chmod 755 "$PG_DIR"
  chown postgres "$PG_DIR"
else
  PG_DIR="$STATE/pg"
  mkdir -p "$PG_DIR"
fi
echo "$PG_DIR" >"$STATE/pg.dir"
PG_PORT=$(free_port)
as_db_user "$PG_BIN/initdb" -D "$PG_DIR/data" -U postgres -A trust -E UTF8 --no-locale >"$STATE/initdb.log" 2>&1 ||
  { echo "error: initdb failed (see $STATE/initdb.log)" >&2; cat "$STATE/initdb.log" >&2; exit 1; }
as_db_user "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w -t "$WAIT_SECONDS" \
  -o "-c listen_addresses=127.0.0.1 -p $PG_PORT -k $PG_DIR -c fsync=off" start >/dev/null ||
  { echo "error: PostgreSQL did not start (see $PG_DIR/server.log)" >&2; cat "$PG_DIR/server.log" >&2 || true; exit 1; }
echo "$PG_PORT" >"$STATE/pg.port"
for db in family1 family2; do
  as_db_user "$PG_BIN/psql" -h 127.0.0.1 -p "$PG_PORT" -U postgres -qc "CREATE DATABASE $db" >/dev/null ||
    { echo "error: could not create database $db" >&2; exit 1; }
done

# Keys of the two test applications: made up here, known only to this run.
rand_key() { python3 -c 'import secrets,string; a=string.ascii_letters+string.digits; print("".join(secrets.choice(a) for _ in range(40)))'; }

start_parse() {  # N PUBLIC_UPLOAD
  local n=$1 public=$2 port app rest master
  port=$(free_port); app=$(rand_key); rest=$(rand_key); master=$(rand_key)
  mkdir -p "$STATE/files$n"
  (cd "$STATE" && PEER_PORT=$port PEER_APP_ID=$app PEER_REST_KEY=$rest PEER_MASTER_KEY=$master \
     PEER_DATABASE_URI="postgres://postgres@127.0.0.1:$PG_PORT/family$n" \
     PEER_FILES_DIR="files$n" PEER_PUBLIC_UPLOAD=$public NODE_PATH="$ROOT/node_modules" \
     exec node "$HERE/parse-peer.js" >"$STATE/parse$n.log" 2>&1) &
  echo $! >"$STATE/parse$n.pid"
  {
    echo "export PEMDOR_TEST_PARSE_URL_$n=http://127.0.0.1:$port"
    echo "export PEMDOR_TEST_PARSE_APP_ID_$n=$app"
    echo "export PEMDOR_TEST_PARSE_REST_KEY_$n=$rest"
    echo "export PEMDOR_TEST_PARSE_MASTER_KEY_$n=$master"
  } >>"$STATE/env.tmp"
  echo "$port" >"$STATE/parse$n.port"
}

rm -f "$STATE/env.tmp"
start_parse 1 0
start_parse 2 1

for n in 1 2; do
  port=$(cat "$STATE/parse$n.port")
  ok=0
  for _ in $(seq 1 $((WAIT_SECONDS * 4))); do
    if curl -fsS "http://127.0.0.1:$port/1/health" 2>/dev/null | grep -q '"ok"'; then ok=1; break; fi
    kill -0 "$(cat "$STATE/parse$n.pid")" 2>/dev/null || break
    sleep 0.25
  done
  if [ "$ok" -ne 1 ]; then
    echo "error: parse-server $n gave no health answer on port $port within ${WAIT_SECONDS}s" >&2
    tail -n 40 "$STATE/parse$n.log" >&2 || true
    exit 1
  fi
done
mv "$STATE/env.tmp" "$STATE/env"
echo "peers up: PostgreSQL on $PG_PORT, parse-server on $(cat "$STATE/parse1.port") and $(cat "$STATE/parse2.port")"
