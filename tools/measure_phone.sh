#!/usr/bin/env bash
# Prints every figure the game is held to on a player's phone and desktop, each beside the
# reference its script takes in the same run: the page's start, first visit, taps and renderer
# memory on the phone profile (tests/web/measure_start.mjs, measure_play.mjs), the largest land it
# loads (tests/web/large_land_test.mjs, tests/tools/large_land_test.py), and the desktop game's
# memory after a walk and its CPU left standing (tools/measure_desktop_walk.sh, measure_desktop.sh).
# Needs a web build (tools/build_web.sh) and a native release build. Takes about 15 minutes.
# Usage: tools/measure_phone.sh [WEB_DIST] [NATIVE_BUILD] [SERIES]
set -eu
cd "$(dirname "$0")/.."
dist=${1:-build/web/dist}
native=${2:-build/release}
series=${3:-5}
for need in "$dist/index.html" "$native/wrenholt" "$native/wrenholt-cli"; do
    [ -e "$need" ] || { echo "measure_phone: $need is missing: build the web and the native game first" >&2; exit 2; }
done
section() { printf '\n== %s\n' "$1"; }

section "start on the phone profile: cold, warm, first visit"
node tests/web/measure_start.mjs "$dist" "$series"
section "play on the phone profile: a tap that changes the view, the renderer's memory"
node tests/web/measure_play.mjs "$dist" "$native/wrenholt-cli" "$series"
section "land size before a failure: 32 times the views, on the page and natively"
node tests/web/large_land_test.mjs "$dist" "$(dirname "$dist")"
python3 tests/tools/large_land_test.py "$native/wrenholt-cli" content/land
section "desktop: resident memory after walking every main scene"
bash tools/measure_desktop_walk.sh "$native" 1
section "desktop: CPU standing on the start page and in the first scene, its sound included"
bash tools/measure_desktop.sh "$native" 10
