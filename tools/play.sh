#!/usr/bin/env bash
# Sets up, builds the release game and starts it in a window.
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target wrenholt
exec ./build/release/wrenholt "$@"
