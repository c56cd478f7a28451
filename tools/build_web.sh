#!/usr/bin/env bash
# Builds the web game into build/web/dist through CMake with Debian's emscripten (emcmake; no
# ports, nothing downloaded): the core compiled to WebAssembly, the page, the land, the icons,
# the walkthrough, the about page and the service worker. Serve build/web/dist over HTTP.
# The walkthrough, the about page and the split of the land's documents come from a native build:
# WRENHOLT_NATIVE_BUILD (default build/release).
# WRENHOLT_JOBS caps the parallel jobs (default: every core).
# The build's settings (WRENHOLT_ADVERT_START_UNIT, WRENHOLT_ADVERT_TIMED_UNIT, WRENHOLT_MAKER_HOST,
# WRENHOLT_STORE_HOST) are read from the environment when set there, as CMake cache variables.
set -eu
cd "$(dirname "$0")/.."
native=${WRENHOLT_NATIVE_BUILD:-build/release}
if [ ! -f "$native/CMakeCache.txt" ]; then cmake --preset release >/dev/null; native=build/release; fi
cmake --build "$native" --target walkthrough about_page wrenholt-cli -j "${WRENHOLT_JOBS:-$(nproc)}" >/dev/null
settings=()
for setting in WRENHOLT_ADVERT_START_UNIT WRENHOLT_ADVERT_TIMED_UNIT WRENHOLT_MAKER_HOST WRENHOLT_STORE_HOST; do
    [ -n "${!setting+set}" ] && settings+=("-D$setting=${!setting}")
done
# Emscripten's optimiser finds its JavaScript modules only there.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release \
    -DWRENHOLT_SITE_DIR="$(realpath "$native/share/wrenholt/site")" \
    -DWRENHOLT_NATIVE_CLI="$(realpath "$native/wrenholt-cli")" "${settings[@]}" >/dev/null
cmake --build build/web -j "${WRENHOLT_JOBS:-$(nproc)}"
echo "built build/web/dist"
