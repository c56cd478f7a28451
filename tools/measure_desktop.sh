#!/usr/bin/env bash
# Measures the desktop game in a 1280x720 window under Xvfb: its resident memory after start,
# and the CPU it takes while left standing on the start page and in the first scene (where the
# play clock redraws the bar once a second). Usage: tools/measure_desktop.sh [BUILD_DIR]
set -eu
build=$(realpath "${1:-build/release}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/in-x.sh" <<INNER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
"$build/wrenholt" --window 1280x720 --save-dir "$work/save" & pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name '^Wrenholt$' | head -1)
sleep 2
cpu() { awk '{ print \$14 + \$15 }' /proc/\$pid/stat; }
tick=\$(getconf CLK_TCK)
echo "resident memory after start: \$(awk '/VmRSS/ { print \$2 / 1024 " MiB" }' /proc/\$pid/status)"
a=\$(cpu); sleep 10; b=\$(cpu)
echo "standing on the start page: \$(( (b - a) * 1000 / tick / 10 )) ms of CPU a second"
xdotool mousemove --window "\$wid" 640 380 click 1; sleep 0.5
xdotool mousemove --window "\$wid" 640 500 click 1; sleep 2
a=\$(cpu); sleep 10; b=\$(cpu)
echo "standing in the first scene: \$(( (b - a) * 1000 / tick / 10 )) ms of CPU a second"
kill \$pid; wait \$pid
INNER
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/in-x.sh"
