#!/usr/bin/env bash
# Measures the desktop game in a 1280x720 window under Xvfb: its resident memory after start, and,
# left standing on the start page and in the first scene (where the play clock redraws the bar once
# a second), the CPU it takes as a share of the time that passed and how often each of its threads
# was switched out (slept or waited). The kernel's own per-thread counters are read, so the figures
# are exact to the nanosecond and the switch, not rounded to its clock tick. Usage: tools/measure_desktop.sh [BUILD_DIR] [SECONDS]
set -eu
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build/release}")
seconds=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/in-x.sh" <<INNER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
"$build/wrenholt" --window 1280x720 --save-dir "$work/save" & pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name '^Wrenholt$' | head -1)
sleep 2
echo "resident memory after start: \$(awk '/VmRSS/ { print \$2 / 1024 " MiB" }' /proc/\$pid/status)"
python3 "$here/thread_use.py" \$pid $seconds "standing on the start page"
xdotool mousemove --window "\$wid" 640 380 click 1; sleep 0.5
xdotool mousemove --window "\$wid" 640 500 click 1; sleep 2
python3 "$here/thread_use.py" \$pid $seconds "standing in the first scene"
kill \$pid; wait \$pid
INNER
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/in-x.sh"
