#!/usr/bin/env bash
# Checks that the C++ files tracked by git follow .clang-format; with --fix, formats them in place.
# Lists the files that drift and exits non-zero when there are any (CI runs it without --fix).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format)
jobs=${VORB_JOBS:-$(nproc)}
if [ "${1:-}" = "--fix" ]; then
  git ls-files -z '*.cpp' '*.h' '*.cc' | xargs -0 -P "$jobs" -n 20 "$format" -i
  exit 0
fi
count=$(git ls-files '*.cpp' '*.h' '*.cc' | wc -l)
drift=$(git ls-files -z '*.cpp' '*.h' '*.cc' |
  xargs -0 -P "$jobs" -n 20 "$format" --dry-run -Werror 2>&1 >/dev/null |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)
if [ -n "$drift" ]; then
  echo "Not formatted (run tools/format.sh --fix):"
  echo "$drift" | sed 's/^/  /'
  exit 1
fi
echo "Formatting: $count files follow .clang-format"
