#!/usr/bin/env bash
# Builds the program and runs it on the default database (an embedded Firebird file in the
# user's data folder, created and converted on first start). Arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
build=${VORB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target vorb
exec "$build/src/vorb" "$@"
