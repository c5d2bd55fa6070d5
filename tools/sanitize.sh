#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into a build folder of
# its own (build-sanitize, or VORB_SANITIZE_DIR) and runs them as tools/test.sh does: the plain
# tests once, each database test on embedded Firebird and on a throw-away PostgreSQL cluster.
# VORB_JOBS caps the parallel jobs; extra arguments go to ctest (e.g. -R framework_db).
# The first report of either sanitizer ends the test that caused it with its stack.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORB_SANITIZE_DIR:-$root/build-sanitize}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

"$root/tools/deps.sh" --tests
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORB_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null

# Leaks are not reported: the database client libraries and Qt keep process-wide allocations
# until exit, which would drown every real finding. Set ASAN_OPTIONS to ask for them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The sanitizers make the compiler warn where the plain build does not (guesses about values that
# the instrumentation hides); the plain build keeps warnings as errors.
export VORB_WERROR=${VORB_WERROR:-0}
VORB_BUILD_DIR="$build" exec "$root/tools/test.sh" "$@"
