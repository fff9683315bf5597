#!/usr/bin/env bash
# Stops what tools/peers/start.sh started in STATE_DIR; safe to run on a half-started state.
#   tools/peers/stop.sh STATE_DIR
set -uo pipefail
STATE=${1:?usage: stop.sh STATE_DIR}
# shellcheck source=tools/peers/postgres.sh
. "$(dirname "$0")/postgres.sh"
PG_BIN=$(find_pg_bin) || PG_BIN=
[ -d "$STATE" ] || exit 0
for n in 1 2; do
  if [ -f "$STATE/parse$n.pid" ]; then
    pid=$(cat "$STATE/parse$n.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$STATE/parse$n.pid"
  fi
done
PG_DIR=$(cat "$STATE/pg.dir" 2>/dev/null || echo "$STATE/pg")
if [ -n "$PG_BIN" ] && [ -f "$PG_DIR/data/postmaster.pid" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m fast -w stop >/dev/null 2>&1 || true
  else
    "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
fi
# The folder of its own that start.sh made as root.
if [ "$PG_DIR" != "$STATE/pg" ] && [ -d "$PG_DIR" ]; then
  rm -rf "$PG_DIR"
fi
exit 0
