#!/usr/bin/env bash
# Builds the benchmarks and runs them (all, or those matching the filter given) on embedded
# Firebird and on a throw-away PostgreSQL cluster.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" --tests
build=${VORB_BUILD_DIR:-$root/build-release}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORB_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
pgdir=$(mktemp -d /tmp/vorb-pg.XXXXXX)
chmod 755 "$pgdir"
trap '"$root/tools/pg-cluster.sh" stop "$pgdir" || true' EXIT
"$root/tools/pg-cluster.sh" start "$pgdir" >/dev/null
export VORB_BENCH_PGHOST="$pgdir"
for program in "$build"/bench/bench_*; do
  "$program" --benchmark_filter="${1:-.}"
done
