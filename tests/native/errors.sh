#!/usr/bin/env bash
# The desktop game's answers to what it cannot use: each is one clear line and an exit status,
# never a crash.
set -u
game=$(realpath "${WRENHOLT:?set WRENHOLT to the wrenholt binary}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
expect() {  # STATUS WORDS COMMAND...: exits STATUS and prints one line holding WORDS
    local status=$1 words=$2
    shift 2
    local out got
    out=$("$@" 2>&1)
    got=$?
    if [ $got -ne "$status" ] || [ "$(wc -l <<<"$out")" -ne 1 ] || ! grep -q -- "$words" <<<"$out"; then
        echo "FAILED: $* exits $got (not $status) and says: $out"
        failed=1
    fi
}
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" ASAN_OPTIONS=detect_leaks=0
expect 0 "wrenholt 0" "$game" --version
expect 2 "see --help" "$game" --no-such-option
expect 2 "WIDTHxHEIGHT" "$game" --window big
expect 2 "cannot read the land" "$game" "$work/no-land"
printf 'x' >"$work/file"
expect 1 "cannot keep the saved game in $work/file/save" "$game" --save-dir "$work/file/save"
expect 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --save-dir "$work/save"
"$game" --help | grep -q -- "--save-dir" || { echo "FAILED: --help does not list the options"; failed=1; }
exit $failed
