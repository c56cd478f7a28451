#!/usr/bin/env bash
# Sets up, builds the web game and serves it on this machine: open the address it prints (a phone
# on the same network can use the machine's address instead, with --bind 0.0.0.0).
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build_web.sh
exec python3 -m http.server --directory build/web/dist --bind "${1:-127.0.0.1}" 8080
