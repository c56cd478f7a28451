#!/usr/bin/env bash
# The desktop game in a real window under Xvfb: clicks through the start screens into the first
# scene and on to the second, and checks the window shows exactly what the headless driver draws
# for the same taps, that the save database was written, and that the recorded input replays
# headless to the same scene and picture.
set -u
game=$(realpath "${WRENHOLT:?set WRENHOLT to the wrenholt binary}")
cli=$(realpath "${WRENHOLT_CLI:?set WRENHOLT_CLI to the wrenholt-cli binary}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >run-in-x.sh <<INNER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$work/data" ASAN_OPTIONS=detect_leaks=0
"$game" --record "$work/rec.txt" & pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name '^Wrenholt$' | head -1)
sleep 1
click() { xdotool mousemove --window "\$wid" \$1 \$2 click 1; sleep 0.4; }
click 640 380   # start_btn
click 640 500   # play_btn
click 640 90    # hotspot s2
sleep 0.5
import -window "\$wid" window.png
kill \$pid
wait \$pid
INNER
timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" bash run-in-x.sh >x.log 2>&1 || { cat x.log; echo "FAILED: the game did not run"; exit 1; }

printf 'wait 100\ntap start_btn\ntap play_btn\ntap s2\nscreenshot cli.png\n' | "$cli" >/dev/null ||
    { echo "FAILED: the headless driver did not run"; exit 1; }
# The play clock runs on in the window, so the comparison leaves out the bar that shows it.
scene() { convert "$1" -crop 1280x600+0+0 +repage "$2"; }
scene window.png window-scene.png
scene cli.png cli-scene.png
diff=$(compare -metric AE window-scene.png cli-scene.png null: 2>&1)
[ "${diff%% *}" = "0" ] || { echo "FAILED: the window differs from the headless picture in $diff pixels"; exit 1; }
[ -s data/wrenholt/save.db ] || { echo "FAILED: no save database in $work/data/wrenholt"; exit 1; }
out=$({ cat rec.txt; echo 'expect scene = "s2"'; echo 'screenshot replay.png'; } | "$cli" 2>&1)
grep -q -E '^(FAIL|error)' <<<"$out" && { echo "FAILED: the recording does not replay: $out"; exit 1; }
grep -q '^ok$' <<<"$out" || { echo "FAILED: the replay printed no ok: $out"; exit 1; }
scene replay.png replay-scene.png
diff=$(compare -metric AE window-scene.png replay-scene.png null: 2>&1)
[ "${diff%% *}" = "0" ] || { echo "FAILED: the replay differs from the window in $diff pixels"; exit 1; }
echo "the window shows the second scene, as the headless driver does, and its recording replays"
