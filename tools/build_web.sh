#!/usr/bin/env bash
# Builds the web game into build/web/dist: the core compiled to WebAssembly, the page, the land.
# Needs Debian's emscripten (no ports, nothing downloaded). Serve build/web/dist over HTTP.
set -eu
cd "$(dirname "$0")/.."
out=build/web
rm -rf "$out/dist"  # a file dropped from the build must not linger in the offline cache
mkdir -p "$out/obj" "$out/include" "$out/dist"
# Only the header-only library the core needs: never all of /usr/include.
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
export NODE_PATH=/usr/share/nodejs
flags=(-std=c++20 -O2 -Wall -Wextra -fexceptions -Isrc -Iapp/web -I"$out/include")
# The build's settings, as for the native build, from the environment when set there.
for setting in WRENHOLT_ADVERT_START_UNIT WRENHOLT_ADVERT_TIMED_UNIT WRENHOLT_MAKER_HOST WRENHOLT_STORE_HOST; do
    [ -n "${!setting:-}" ] && flags+=("-D$setting=\"${!setting}\"")
done
# The same core as the native build's library (see CMakeLists.txt), the draw list, the web front end.
shopt -s nullglob
sources=(src/{content,platform,shell,navigation,inventory,scenes,puzzles,game}/*.cpp src/render/draw_list.cpp
         app/web/*.cpp)
export out
printf '%s\n' "${sources[@]}" | FLAGS="${flags[*]}" xargs -P "$(nproc)" -I{} bash -c 'em++ $FLAGS -c "{}" -o "$out/obj/$(echo "{}" | tr / _).o"'
exports=$(grep -o 'wh_[a-z_]*(' app/web/web_main.cpp | tr -d '(' | sort -u | sed 's/^/_/' | paste -sd, -)
objects=()
for s in "${sources[@]}"; do objects+=("$out/obj/$(echo "$s" | tr / _).o"); done
em++ "${flags[@]}" "${objects[@]}" -o "$out/dist/wrenholt-core.js" --no-entry -sENVIRONMENT=web -sMODULARIZE=1 \
    -sEXPORT_NAME=WrenholtCore -sEXPORTED_FUNCTIONS="$exports" -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString \
    -sALLOW_MEMORY_GROWTH=1
python3 tools/web_dist.py --page app/web/page --land content/land --icon app/icon/wrenholt.svg --out "$out/dist"
# The walkthrough, written by a native build from the land and the rule tables (see cmake/data.cmake).
native=${WRENHOLT_NATIVE_BUILD:-build/release}
if [ ! -f "$native/CMakeCache.txt" ]; then cmake --preset release >/dev/null; native=build/release; fi
cmake --build "$native" --target walkthrough -j "$(nproc)" >/dev/null
cp -r "$native/share/wrenholt/site/." "$out/dist/"
# Last: the service worker lists every other file of the build.
python3 tools/web_offline.py --template app/web/page/sw.js "$out/dist"
echo "built $out/dist"
