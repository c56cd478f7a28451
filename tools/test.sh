#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, checks
# that the land, its sounds and its map are what their generators write, runs the fuzzers and the
# monkey, then builds the web game and plays it on a phone-sized screen in headless Chromium, and
# builds and checks the Debian package.
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
bash tools/check_generated.sh build/asan/wrenholt-cli
# The fuzzers for a short fixed time each, and the monkey for a fixed number of events; both run
# as long as one likes with tools/fuzz.sh SECONDS and build/asan/monkey/wrenholt-monkey --seeds N.
bash tools/fuzz.sh 25
mkdir -p build/asan/monkey/replays
build/asan/monkey/wrenholt-monkey --seed 1 --seeds 10 --events 2000 --replay-dir build/asan/monkey/replays
WRENHOLT_NATIVE_BUILD=build/asan bash tools/build_web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
for t in tests/web/*_test.mjs; do node "$t" build/web/dist build/web; done
bash tools/package.sh
