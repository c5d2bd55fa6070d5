#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL 15 cluster for the tests: initdb in a temporary folder,
# run by the unprivileged "postgres" account (the server refuses root), listening on a Unix
# socket in that folder only (no TCP port at all).
#   tools/pg-cluster.sh start DIR   -> prints the socket folder
#   tools/pg-cluster.sh stop DIR
set -euo pipefail
action=$1
dir=$2
bin=/usr/lib/postgresql/15/bin
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  run_as=(runuser -u postgres --)
fi
case "$action" in
  start)
    mkdir -p "$dir"
    if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir"; fi
    "${run_as[@]}" "$bin/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C >"$dir/initdb.log" 2>&1
    "${run_as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=400" start >/dev/null
    echo "$dir"
    ;;
  stop)
    if [ -d "$dir/data" ]; then
      "${run_as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
