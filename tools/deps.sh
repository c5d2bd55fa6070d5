#!/usr/bin/env bash
# Installs, with apt, what building, running and testing the program need.
# Idempotent and quiet when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-httpserver-dev qt6-websockets-dev libqt6sql6-ibase libqt6sql6-psql qt6-qpa-plugins libqt6svg6 breeze-icon-theme
  firebird3.0-server-core libfbclient2 firebird-dev
  zlib1g-dev libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
  mold lld clang-14 libclang-rt-14-dev clang-format-14
)
if [ "${1:-}" = "--tests" ]; then
  # chromium and nodejs drive the web edition's browser test (tools/web-test).
  packages+=(postgresql-15 chromium nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser test's driver, from its lockfile (puppeteer-core; it downloads no browser).
if [ "${1:-}" = "--tests" ]; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  if [ ! -d "$root/tools/web-test/node_modules/puppeteer-core" ]; then
    (cd "$root/tools/web-test" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
  fi
fi
