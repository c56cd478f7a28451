#!/usr/bin/env bash
# Installs what the game needs to build, play and test on Debian 12, the web build included. Idempotent; runs apt-get
# only for packages that are missing, as root or through sudo.
set -eu
packages=(cmake g++ pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev libsqlite3-dev
          nlohmann-json3-dev libcli11-dev libgtest-dev libbenchmark-dev fonts-dejavu-core python3
          xvfb xauth xdotool imagemagick emscripten chromium librsvg2-bin openbox x11-utils lintian dpkg-dev
          clang libclang-rt-14-dev flac brotli node-acorn esbuild)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node may come from elsewhere than Debian; only a machine without it gets Debian's.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
    { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }
