#!/usr/bin/env bash
# Builds everything and runs every test (VORB_JOBS caps the parallel jobs, VORB_BUILD_DIR moves the build): the plain tests once, each database test once on
# embedded Firebird and once on a PostgreSQL 15 cluster this script starts in a temporary
# folder (and stops again, also when tests fail).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" --tests

build=${VORB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs=${VORB_JOBS:-$(nproc)}
cmake --build "$build" --parallel "$jobs"

pgdir=$(mktemp -d /tmp/vorb-pg.XXXXXX)
chmod 755 "$pgdir"
cache=$(mktemp -d /tmp/vorb-test-cache.XXXXXX)
cleanup() {
  "$root/tools/pg-cluster.sh" stop "$pgdir" || true
  rm -rf "$cache"
}
trap cleanup EXIT
"$root/tools/pg-cluster.sh" start "$pgdir" >/dev/null

export VORB_TEST_PGHOST="$pgdir"
export VORB_TEST_PGPORT=5432
export VORB_TEST_CACHE="$cache"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$jobs" "$@"
