#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, then
# builds the web game, plays it on a phone-sized screen in headless Chromium and compares the
# page's SVG art with Cairo's.
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
bash tools/build_web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/phone_test.mjs build/web/dist build/web
node tests/web/art_test.mjs build/web/dist build/asan/wrenholt-cli build/web
