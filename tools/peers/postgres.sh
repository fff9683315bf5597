# Sourced by start.sh and stop.sh: where PostgreSQL's server programs are.
#   find_pg_bin   prints the folder that holds initdb, pg_ctl and psql, or fails
# PG_BIN, when set, wins; else the newest of Debian's /usr/lib/postgresql/<version>/bin, else
# the folder pg_config names.
find_pg_bin() {
  if [ -n "${PG_BIN:-}" ]; then
    echo "$PG_BIN"
    return 0
  fi
  local d
  for d in $(printf '%s\n' /usr/lib/postgresql/*/bin | sort -rV); do
    if [ -x "$d/initdb" ]; then
      echo "$d"
      return 0
    fi
  done
  if command -v pg_config >/dev/null 2>&1 && d=$(pg_config --bindir 2>/dev/null) && [ -x "$d/initdb" ]; then
    echo "$d"
    return 0
  fi
  return 1
}
