#!/usr/bin/env bash
# Sets up, builds the web game and serves it on this machine: open the address it prints (a phone
# on the same network can use the machine's address instead, with --bind 0.0.0.0).
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build_web.sh
# Each file in the smallest encoding the browser accepts, as a real host should send them.
exec python3 tools/web_serve.py --directory build/web/dist --bind "${1:-127.0.0.1}" --port 8080
