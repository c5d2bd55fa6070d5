#!/usr/bin/env bash
# Installs, with apt, what building, running and testing the program need.
# Idempotent and quiet when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6sql6-ibase libqt6sql6-psql qt6-qpa-plugins libqt6svg6 breeze-icon-theme
  firebird3.0-server-core libfbclient2 firebird-dev
  zlib1g-dev libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
  mold lld clang-14 libclang-rt-14-dev clang-format-14
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(postgresql-15)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
