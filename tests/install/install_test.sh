#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the installed driver plays from the installed land
# and the installed game says its version, also after the whole prefix is moved elsewhere, and
# no binary names the source tree's land.
set -u
build=${1:?the build folder}
src=${2:?the source folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
export ASAN_OPTIONS=detect_leaks=0

cmake --install "$build" --prefix "$work/one" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
for f in games/wrenholt games/wrenholt-cli share/wrenholt/land/stage.json \
         share/wrenholt/site/walkthrough/wrenholt/12702/index.html share/applications/wrenholt.desktop \
         share/metainfo/wrenholt.metainfo.xml share/icons/hicolor/256x256/apps/wrenholt.png \
         share/icons/hicolor/scalable/apps/wrenholt.svg share/doc/wrenholt/copyright; do
    [ -e "$work/one/$f" ] || fail "nothing installed at $f"
done

# The page the maker's logo opens, when it is one of the game's own (no maker's host), is installed.
logo=$(printf 'wait 100\ntap logo_mc\n' | "$work/one/games/wrenholt-cli" 2>&1 | sed -n 's|^browser open \(/[^ ]*\) .*|\1|p')
if [ -n "$logo" ]; then
    for f in index.html licence.txt; do
        [ -f "$work/one/share/wrenholt/site$logo/$f" ] || fail "the logo opens $logo, but nothing is installed at share/wrenholt/site$logo/$f"
    done
fi

play() {  # PREFIX: the installed driver walks into the first scene on its own land
    local out
    out=$(printf 'wait 100\ntap start_btn\ntap play_btn\nexpect scene = "s1"\n' | "$1/games/wrenholt-cli" 2>&1)
    grep -q '^ok$' <<<"$out" || fail "the driver in $1 does not play: $out"
    out=$("$1/games/wrenholt" --version 2>&1) || fail "wrenholt --version in $1: $out"
    grep -q '^wrenholt [0-9]' <<<"$out" || fail "wrenholt --version in $1 said: $out"
}
play "$work/one"
# The land moves with the prefix: nothing points back at where it was installed, nor at the source.
mv "$work/one" "$work/two"
play "$work/two"
for b in wrenholt wrenholt-cli; do
    strings "$work/two/games/$b" | grep -qF "$src/content/land" && fail "$b names the source tree's land"
done
echo "installed into a prefix with the page the logo opens, the driver plays and the game says its version, also once the prefix is moved"
