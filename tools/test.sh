#!/usr/bin/env bash
# Builds everything and runs every test (VORB_JOBS caps the parallel jobs, VORB_BUILD_DIR moves
# the build, VORB_WERROR=0 lets warnings pass): the in-memory tests once, each database
# test once on embedded Firebird and once on a PostgreSQL 15 cluster this script starts in a
# temporary folder (and stops again, also when tests fail). Prints how long the build and the
# tests took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" --tests

build=${VORB_BUILD_DIR:-$root/build}
# Warnings fail the build here as in CI, and with the same flags, so that CI's build finds in the
# compiler cache what the sessions before it compiled.
werror=ON
[ "${VORB_WERROR:-1}" = "0" ] && werror=OFF
jobs=${VORB_JOBS:-$(nproc)}
started=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORB_WARNINGS_AS_ERRORS=$werror >/dev/null
cmake --build "$build" --parallel "$jobs"
built=$(date +%s)

pgdir=$(mktemp -d /tmp/vorb-pg.XXXXXX)
chmod 755 "$pgdir"
cache=$(mktemp -d /tmp/vorb-test-cache.XXXXXX)
# Embedded Firebird keeps its lock tables in one folder per machine (/tmp/firebird); the tests get
# a folder of their own, so that no other Firebird program on the machine can stall them.
fblock=$(mktemp -d /tmp/vorb-fblock.XXXXXX)
cleanup() {
  "$root/tools/pg-cluster.sh" stop "$pgdir" || true
  rm -rf "$cache" "$fblock"
}
trap cleanup EXIT
"$root/tools/pg-cluster.sh" start "$pgdir" >/dev/null

export VORB_TEST_PGHOST="$pgdir"
export VORB_TEST_PGPORT=5432
export VORB_TEST_CACHE="$cache"
export QT_QPA_PLATFORM=offscreen
export FIREBIRD_LOCK="$fblock"
cd "$build"
status=0
ctest --output-on-failure --parallel "$jobs" "$@" || status=$?
finished=$(date +%s)
echo "Build: $((built - started)) s; tests: $((finished - built)) s (jobs: $jobs)"
exit $status
