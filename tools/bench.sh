#!/usr/bin/env bash
# Builds the benchmarks and runs them (all, or those matching the filter given) on embedded
# Firebird and on a throw-away PostgreSQL cluster.
#   tools/bench.sh [--quick] [filter]
# --quick runs every benchmark once on a small fraction of its rows, in the tests' build folder:
# it only proves that each benchmark still builds and runs (CI calls it after the tests).
# VORB_JOBS caps the parallel build jobs, VORB_BUILD_DIR moves the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
quick=0
if [[ "${1:-}" == "--quick" ]]; then
  quick=1
  shift
fi
"$root/tools/deps.sh" --tests
if ((quick)); then
  build=${VORB_BUILD_DIR:-$root/build}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  export VORB_BENCH_RAPIDO=1
else
  build=${VORB_BUILD_DIR:-$root/build-release}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORB_BUILD_TESTS=OFF >/dev/null
fi
programs=()
for source in "$root"/bench/bench_*.cpp; do programs+=("$(basename "$source" .cpp)"); done
cmake --build "$build" --parallel "${VORB_JOBS:-$(nproc)}" --target "${programs[@]}"
pgdir=$(mktemp -d /tmp/vorb-pg.XXXXXX)
chmod 755 "$pgdir"
trap '"$root/tools/pg-cluster.sh" stop "$pgdir" || true' EXIT
"$root/tools/pg-cluster.sh" start "$pgdir" >/dev/null
export VORB_BENCH_PGHOST="$pgdir"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for program in "${programs[@]}"; do
  "$build/bench/$program" --benchmark_filter="${1:-.}"
done
