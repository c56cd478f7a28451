#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, then
# builds the web game and plays it on a phone-sized screen in headless Chromium.
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
bash tools/build_web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
for t in tests/web/*_test.mjs; do node "$t" build/web/dist build/web; done
