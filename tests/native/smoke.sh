#!/usr/bin/env bash
# The desktop game in real windows under Xvfb.
# First launch, a 1280x720 window: the start page and the first scene show exactly what the
# headless driver draws, start_btn and play_btn clicked where the stage puts them, and quitting
# leaves "s1" saved. Second launch, a 1000x700 window (the stage stretched unevenly) and no sound
# device: the start page offers to continue, the clicks land on the stretched stage, and the
# recording replays headless.
set -u
game=$(realpath "${WRENHOLT:?set WRENHOLT to the wrenholt binary}")
cli=$(realpath "${WRENHOLT_CLI:?set WRENHOLT_CLI to the wrenholt-cli binary}")
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*"; exit 1; }

# The centre of an element on the stage, as "X Y", after the given driver commands.
centre() {  # NAME COMMANDS...
    local name=$1
    shift
    printf '%s\n' "wait 100" "$@" "element $name bounds" | "$cli" |
        sed -n "s/^element $name bounds = \[\(.*\)\]$/\1/p" |
        awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'
}
start=$(centre start_btn)
play=$(centre play_btn "tap start_btn")
dead=$(centre dead)
s2=$(centre s2 "tap start_btn" "tap play_btn")
[ -n "$start" ] && [ -n "$play" ] && [ -n "$dead" ] && [ -n "$s2" ] || fail "the driver does not place the buttons"

cat >run-in-x.sh <<INNER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ASAN_OPTIONS=detect_leaks=0
# Clicks at stage points, mapped to a window of width W and height H.
click() { xdotool mousemove --window "\$wid" \$((\$1 * W / 1280)) \$((\$2 * H / 720)) click 1; sleep 0.4; }
launch() {
    W=\$1 H=\$2
    "$game" --window \${W}x\${H} --save-dir "$work/save" --record "$work/rec\$3.txt" & pid=\$!
    wid=\$(xdotool search --sync --onlyvisible --name '^Wrenholt$' | head -1)
    sleep 1
}
quit() { kill \$pid; wait \$pid; echo "exit \$?" >>"$work/exits"; }

SDL_AUDIODRIVER=dummy launch 1280 720 1
import -window "\$wid" "$work/start.png"
click $start
click $play
sleep 0.5
import -window "\$wid" "$work/s1.png"
quit

SDL_AUDIODRIVER=nosuchdevice launch 1000 700 2
import -window "\$wid" "$work/continue.png"
click $dead
click $s2
sleep 0.5
quit
INNER
timeout 90 xvfb-run -a -s "-screen 0 1280x720x24" bash run-in-x.sh >x.log 2>&1 || { cat x.log; fail "the game did not run"; }
[ "$(grep -c '^exit 0$' exits)" -eq 2 ] || { cat x.log; fail "the game did not quit cleanly: $(cat exits)"; }

printf 'wait 100\nscreenshot cli-start.png\ntap start_btn\ntap play_btn\nscreenshot cli-s1.png\n' | "$cli" >/dev/null ||
    fail "the headless driver did not run"
same() {  # what A B: the pictures agree, but for the bar where the play clock runs on
    convert "$2" -crop 1280x600+0+0 +repage a.png
    convert "$3" -crop 1280x600+0+0 +repage b.png
    local diff
    diff=$(compare -metric AE a.png b.png null: 2>&1)
    [ "${diff%% *}" = "0" ] || fail "$1: the window differs from the headless picture in $diff pixels"
}
same "the start page" start.png cli-start.png
same "the first scene" s1.png cli-s1.png
diff=$(compare -metric AE start.png s1.png null: 2>&1)
[ "${diff%% *}" -gt 100000 ] || fail "the click on start and play did not change the window ($diff pixels)"

saved() { python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT value FROM kv WHERE key = ?", ("savedValue",)).fetchone()[0])' save/save.db; }
# The first launch's save is in the second one's recording, taken before it started.
grep -q '"savedValue": "s1"' rec2.txt.store.json || fail "the first launch did not leave s1 saved"
grep -q 'no sound device' x.log || fail "the game without a sound device says nothing about it"
[ "$(saved)" = "s2" ] || fail "the continued game did not walk on to s2: $(saved)"

out=$({ cat rec2.txt; echo 'expect scene = "s2"'; } | "$cli" 2>&1)
grep -q -E '^(FAIL|error)' <<<"$out" && fail "the recording does not replay: $out"
grep -q '^ok$' <<<"$out" || fail "the replay printed no ok: $out"
echo "both windows show what the headless driver draws, continuing works, and the recording replays"
