#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, checks
# that the land, its sounds and its map are what their generators write, then builds the web game
# and plays it on a phone-sized screen in headless Chromium.
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
bash tools/check_generated.sh build/asan/wrenholt-cli
bash tools/build_web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
for t in tests/web/*_test.mjs; do node "$t" build/web/dist build/web; done
