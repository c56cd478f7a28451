#!/usr/bin/env bash
# Measures the desktop game's resident memory in a 1280x720 window under Xvfb on the start page and
# after walking every main scene by clicks (tools/walk_scenes.py plans the walk on a save that
# continues in the first scene), and their ratio. The walk is recorded and replayed in the headless
# driver, which must count as many presses and end where the plan ends.
# Usage: tools/measure_desktop_walk.sh [BUILD_DIR] [WALKS]
set -eu
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build/release}")
walks=${2:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/save"
python3 "$here/walk_scenes.py" "$build/wrenholt-cli" "$work/save/save.db" >"$work/clicks"
cp "$work/save/save.db" "$work/planned.db"
cat >"$work/in-x.sh" <<INNER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
"$build/wrenholt" --window 1280x720 --save-dir "$work/save" --record "$work/walk.txt" & pid=\$!
wid=\$(xdotool search --sync --onlyvisible --name '^Wrenholt$' | head -1)
rss() { awk '/VmRSS/ { print \$2 / 1024 }' /proc/\$pid/status; }
sleep 2
start=\$(rss)
for walk in \$(seq $walks); do
    # Each walk after the first starts from the first scene, not the start page's continue button.
    tail -n +\$((walk > 1 ? 2 : 1)) "$work/clicks" | while read -r x y; do
        xdotool mousemove --window "\$wid" "\$x" "\$y" click 1
        sleep 1.2
    done
    sleep 2
    echo "walk \$walk: resident memory \$(rss) MiB"
done
after=\$(rss)
echo "resident memory on the start page: \$start MiB; after walking every main scene $walks time(s): \$after MiB, \$(awk "BEGIN { printf \"%.2f\", \$after / \$start }") times it (mark: at most 1.3); peak \$(awk '/VmHWM/ { print \$2 / 1024 }' /proc/\$pid/status) MiB"
kill \$pid; wait \$pid || true
INNER
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/in-x.sh"
presses=$(grep -c '^press' "$work/walk.txt" || true)
expected=$((($(wc -l <"$work/clicks") - 1) * walks + 1))
ended=$({ cat "$work/walk.txt"; echo "wait 2000"; echo scene; } |
    "$build/wrenholt-cli" --store "$work/planned.db" | sed -n 's/^scene [0-9]* //p' | tail -1)
if [ "$presses" != "$expected" ] || [ "$ended" != s1 ]; then
    echo "measure_desktop_walk: the game did not walk as planned ($presses presses of $expected, ended in $ended)" >&2
    exit 1
fi
echo "the recorded walk, replayed: $presses presses, ending in $ended as planned"
