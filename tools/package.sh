#!/usr/bin/env bash
# Builds the release game and its Debian package (build/release/wrenholt_*.deb), then checks the
# package: its control data and files, lintian (an error fails), that apt can resolve its
# dependencies here, and that the game runs from the unpacked files.
set -eu
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
rm -f build/release/wrenholt_*.deb
(cd build/release && cpack >/dev/null)
deb=$(ls build/release/wrenholt_*.deb)
dpkg-deb --info "$deb" | grep -q '^ Depends: .*libsdl2-2.0-0' || { echo "$deb: no runtime dependencies"; exit 1; }
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/games/wrenholt ./usr/games/wrenholt-cli ./usr/share/wrenholt/land/stage.json \
         ./usr/share/wrenholt/site/walkthrough/wrenholt/12702/index.html ./usr/share/applications/wrenholt.desktop \
         ./usr/share/metainfo/wrenholt.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/wrenholt.png; do
    grep -q " $f\$" <<<"$contents" || { echo "$deb lacks $f"; exit 1; }
done
lintian --fail-on error --suppress-tags no-manual-page "$deb"
apt-get install --simulate --no-install-recommends "./$deb" >/dev/null
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
"$unpacked/usr/games/wrenholt" --version
# The page the maker's logo opens, when it is one of the game's own (no maker's host), is shipped.
logo=$(printf 'wait 100\ntap logo_mc\n' | "$unpacked/usr/games/wrenholt-cli" | sed -n 's|^browser open \(/[^ ]*\) .*|\1|p')
[ -z "$logo" ] || [ -f "$unpacked/usr/share/wrenholt/site$logo/index.html" ] || { echo "$deb lacks the page the logo opens, $logo"; exit 1; }
printf 'wait 100\ntap start_btn\ntap play_btn\nexpect scene = "s1"\n' | "$unpacked/usr/games/wrenholt-cli" | grep -q '^ok$'
echo "built and checked $deb"
