#!/usr/bin/env bash
# The desktop game's own window manners under Xvfb: the first window as large as fits 90% of the
# screen, the emblem as its icon, F11 and Alt+Enter toggle fullscreen without the game hearing
# them, and the maker's logo and "?" open the about page and the walkthrough installed beside the
# game.
set -u
command -v openbox >/dev/null || { echo "FAILED: openbox is not installed (tools/setup.sh)"; exit 1; }
game=$(realpath "${WRENHOLT:?set WRENHOLT to the wrenholt binary}")
cli=$(realpath "${WRENHOLT_CLI:?set WRENHOLT_CLI to the wrenholt-cli binary}")
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*"; cat x.log 2>/dev/null; exit 1; }

centre() {  # NAME COMMANDS...: the element's centre on the stage
    local name=$1
    shift
    printf '%s\n' "wait 100" "$@" "element $name bounds" | "$cli" |
        sed -n "s/^element $name bounds = \[\(.*\)\]$/\1/p" |
        awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'
}
logo=$(centre logo_mc)
start=$(centre start_btn)
play=$(centre play_btn "tap start_btn")
help=$(centre walkthrough_btn "tap start_btn" "tap play_btn")
[ -n "$logo" ] && [ -n "$start" ] && [ -n "$play" ] && [ -n "$help" ] || fail "the driver does not place the buttons"

# Whatever the game asks the desktop to open is written down, not opened.
mkdir bin
printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$work" >bin/xdg-open
chmod +x bin/xdg-open

cat >run-in-x.sh <<INNER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
export PATH="$work/bin:\$PATH"
size() { xdotool getwindowgeometry --shell "\$wid" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x; }
click() { xdotool mousemove --window "\$wid" \$((\$1 * W / 1280)) \$((\$2 * H / 720)) click 1; sleep 0.4; }
# A window manager, as a desktop has: fullscreen is a request to it.
openbox --sm-disable & wm=\$!
sleep 0.5
"$game" --save-dir "$work/save" --record "$work/rec.txt" & pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name '^Wrenholt$' | head -1)
sleep 1
echo "first \$(size)" >>"$work/sizes"
xprop -id "\$wid" -f _NET_WM_ICON 32c _NET_WM_ICON | head -c 300 >"$work/icon"
xdotool windowactivate --sync "\$wid" 2>/dev/null || xdotool windowfocus --sync "\$wid"
xdotool key --window "\$wid" F11; sleep 0.6; echo "F11 \$(size)" >>"$work/sizes"
xdotool key --window "\$wid" F11; sleep 0.6; echo "F11-again \$(size)" >>"$work/sizes"
xdotool key --window "\$wid" alt+Return; sleep 0.6; echo "alt-enter \$(size)" >>"$work/sizes"
xdotool key --window "\$wid" alt+Return; sleep 0.6; echo "alt-enter-again \$(size)" >>"$work/sizes"
W=1728 H=972
click $logo
click $start
click $play
click $help
sleep 0.5
kill \$pid; wait \$pid; echo "exit \$?" >>"$work/exits"
kill \$wm
INNER
timeout 90 xvfb-run -a -s "-screen 0 1920x1080x24" bash run-in-x.sh >x.log 2>&1 || fail "the game did not run"
grep -q '^exit 0$' exits || fail "the game did not quit cleanly: $(cat exits)"

expected="first 1728x972
F11 1920x1080
F11-again 1728x972
alt-enter 1920x1080
alt-enter-again 1728x972"
[ "$(cat sizes)" = "$expected" ] || fail "window sizes: $(cat sizes)"
grep -q "^_NET_WM_ICON(CARDINAL) = 256, 256, " icon || fail "no 256-pixel window icon: $(cat icon)"
grep -q '^key' rec.txt && fail "the game heard the fullscreen keys: $(grep '^key' rec.txt)"

site=$(dirname "$game")/share/wrenholt/site
about=$site/about/wrenholt/index.html page=$site/walkthrough/wrenholt/12702/index.html
[ -f "$about" ] || fail "no about page beside the game at $about"
[ -f "$page" ] || fail "no walkthrough beside the game at $page"
expected="file://$(realpath "$about")
file://$(realpath "$page")"
[ "$(cat opened 2>/dev/null)" = "$expected" ] || fail "the logo and \"?\" opened $(cat opened 2>/dev/null), not $about and $page"
echo "the first window fills 90% of the screen, carries the icon, F11 and Alt+Enter toggle fullscreen unheard, the logo and \"?\" open the installed about page and walkthrough"
