#!/usr/bin/env bash
# Builds the expression fuzzer (framework/expr/fuzz/ExpressaoFuzz.cc with libFuzzer, AddressSanitizer
# and UBSan, over framework/core and framework/expr) and runs it for a bounded time, seeded with
# the expression texts of framework/expr/testdata/expressoes.txt.
#   VORB_FUZZ_SECONDS  how long the fuzzer runs (default 60)
#   VORB_FUZZ_DIR      where it builds and keeps its corpus (default build-fuzz in the checkout)
# Exits non-zero when the fuzzer finds a crash; the input that caused it is left in the folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
dir=${VORB_FUZZ_DIR:-$root/build-fuzz}
seconds=${VORB_FUZZ_SECONDS:-60}
jobs=${VORB_JOBS:-$(nproc)}
mkdir -p "$dir/obj" "$dir/corpus" "$dir/seeds"

cxx="clang++"
command -v ccache >/dev/null && cxx="ccache clang++"
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link
  -I"$root/src" $(pkg-config --cflags Qt6Core))

sources=("$root"/src/framework/core/*.cpp "$root"/src/framework/expr/*.cpp)
objects=()
for source in "${sources[@]}"; do
  case $source in *_test.cpp) continue ;; esac
  objects+=("$dir/obj/$(basename "${source%.cpp}").o")
done
# Compile the units in parallel (make-style: one job per unit, at most $jobs at a time).
for source in "${sources[@]}"; do
  case $source in *_test.cpp) continue ;; esac
  object="$dir/obj/$(basename "${source%.cpp}").o"
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ]; then
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    $cxx "${flags[@]}" -c "$source" -o "$object" &
  fi
done
wait
$cxx "${flags[@]}" -c "$root/src/framework/expr/fuzz/ExpressaoFuzz.cc" -o "$dir/obj/ExpressaoFuzz.o"
clang++ -fsanitize=fuzzer,address,undefined "$dir/obj/ExpressaoFuzz.o" "${objects[@]}" \
  $(pkg-config --libs Qt6Core) -lz -lsodium -o "$dir/expr_fuzz"

# One seed file per line of the expression corpus.
i=0
while IFS= read -r line; do
  [ -n "$line" ] || continue
  printf '%s' "$line" > "$dir/seeds/$i"
  i=$((i + 1))
done < "$root/src/framework/expr/testdata/expressoes.txt"

cd "$dir"
UBSAN_OPTIONS=halt_on_error=1 ./expr_fuzz corpus seeds -max_len=2048 -timeout=5 \
  -max_total_time="$seconds" -print_final_stats=1 2>&1 | tail -n 25
