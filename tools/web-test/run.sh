#!/usr/bin/env bash
# The browser test of the web edition: a demonstration database in a temporary folder, `vorb web`
# on a free loopback port, and tools/web-test/navegador.mjs driving chromium against it.
#   tools/web-test/run.sh <vorb executable> <screenshot file>
set -euo pipefail
vorb=$1
captura=$2
aqui=$(cd "$(dirname "$0")" && pwd)
pasta=$(mktemp -d /tmp/vorb-web-test.XXXXXX)
servidor=""
encerrar() {
  if [ -n "$servidor" ]; then kill -TERM "$servidor" 2>/dev/null || true; wait "$servidor" 2>/dev/null || true; fi
  rm -rf "$pasta"
}
trap encerrar EXIT
export HOME="$pasta" XDG_CONFIG_HOME="$pasta/config"
export VORB_SENHA="senha-do-navegador-$RANDOM"
# The demonstration users' password comes from VORB_SENHA (never from the command line).
"$vorb" demo --arquivo "$pasta/vorb.fdb" --criar > "$pasta/demo.log"
"$vorb" web --arquivo "$pasta/vorb.fdb" --porta 0 > "$pasta/web.log" 2>&1 &
servidor=$!
for _ in $(seq 1 100); do
  endereco=$(grep -o 'http://127.0.0.1:[0-9]*/' "$pasta/web.log" || true)
  [ -n "$endereco" ] && break
  kill -0 "$servidor" 2>/dev/null || { cat "$pasta/web.log"; exit 1; }
  sleep 0.2
done
[ -n "$endereco" ] || { echo "O servidor web não respondeu."; cat "$pasta/web.log"; exit 1; }
node "$aqui/navegador.mjs" "$endereco" "$captura"
