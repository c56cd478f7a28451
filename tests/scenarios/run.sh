#!/usr/bin/env bash
# Runs every scenario script through the headless driver (those in with_store/ on a fresh save
# file); a scenario passes when the driver exits 0 and prints no FAIL or error line. Then checks
# damaged save files and the driver's own exits on bad input.
set -u
cli=$(realpath "${WRENHOLT_CLI:?set WRENHOLT_CLI to the wrenholt-cli binary}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's land with the Gate Court's plaque hung off the first lock's close-up, as it once was.
cp -r "$here/../../content/land" "$work/plaque_off_close_up"
python3 - "$work/plaque_off_close_up/root.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
root = doc["symbols"]["Root"]
frame = {label: f for f, label in root["labels"]}
for c in root["children"]:
    if c.get("name") == "s30" and c.get("frames") == [frame["s1"]] * 2:
        c["frames"] = [frame["s31"]] * 2
json.dump(doc, open(sys.argv[1], "w"))
PY
failed=0
fail() { echo "FAILED: $*"; failed=1; }
# The saved games some scenarios import: each names only what it changes, laid over
# new_game.json, a whole new game as the game saves one, since a continued game lacking a key of
# its bookkeeping is refused. That file must be what the game saves today.
printf 'wait 100\ntap start_btn\ntap play_btn\nwait 100\nexport %s\n' "$work/new_game.json" | "$cli" >/dev/null
python3 - "$here/new_game.json" "$work" "$here"/*.json <<'PY' || fail "new_game.json is not the whole new game the game saves"
import json, os, sys
whole = json.load(open(sys.argv[1]))
if whole != json.load(open(os.path.join(sys.argv[2], "new_game.json"))):
    sys.exit(1)
for path in sys.argv[3:]:
    json.dump({**whole, **json.load(open(path))}, open(os.path.join(sys.argv[2], os.path.basename(path)), "w"))
PY

for script in "$here"/*.txt "$here"/with_store/*.txt; do
    store=()
    [[ $script == */with_store/* ]] && rm -f "$work/save.db"* && store=(--store "$work/save.db")
    # A first line "#! OPTIONS" gives the driver more options.
    read -r -a options < <(sed -n '1s/^#! *//p' "$script")
    out=$(cd "$work" && "$cli" "${store[@]}" "${options[@]}" "$script" 2>&1)
    status=$?
    if [ $status -ne 0 ] || grep -q -E '^(FAIL|error):' <<<"$out"; then
        fail "$(basename "$script") (exit $status)"
        grep -n -E '^(FAIL|error):' <<<"$out" | head -20
    fi
    # Beside a script, NAME.events holds the advert and log events it must print, in order,
    # with the lines its "echo mark ..." commands print between them.
    events="${script%.txt}.events"
    if [ -f "$events" ]; then
        got=$(grep -E '^(advert|log|mark) ' <<<"$out")
        [ "$got" = "$(cat "$events")" ] ||
            fail "$(basename "$script") printed other events: $(diff <(echo "$got") "$events" | head -10)"
    fi
    # NAME.sounds likewise holds the sound events it must print, with its marks between them.
    sounds="${script%.txt}.sounds"
    if [ -f "$sounds" ]; then
        got=$(grep -E '^(sound|mark) ' <<<"$out")
        [ "$got" = "$(cat "$sounds")" ] ||
            fail "$(basename "$script") played other sounds: $(diff <(echo "$got") "$sounds" | head -10)"
    fi
    # NAME.buzzes likewise holds the device's buzzes.
    buzzes="${script%.txt}.buzzes"
    if [ -f "$buzzes" ]; then
        got=$(grep -E '^(vibrate|mark) ' <<<"$out")
        [ "$got" = "$(cat "$buzzes")" ] ||
            fail "$(basename "$script") buzzed otherwise: $(diff <(echo "$got") "$buzzes" | head -10)"
    fi
done

"$cli" --check-content >"$work/check.txt" 2>&1 || fail "the land does not pass --check-content: $(head -5 "$work/check.txt")"

# Damaged save files: each is kept beside under another name, one log line says so, and the
# game starts on its start page with no continue.
damage() {  # CASE FILE
    case $1 in
        words) printf 'not a database at all' >"$2" ;;
        empty) : >"$2" ;;
        truncated)
            printf 'wait 100\ntap start_btn\ntap play_btn\nwait 1000\n' | "$cli" --store "$2" >/dev/null
            truncate -s $(($(stat -c %s "$2") / 2)) "$2" ;;
        wrong-kind | later-layout | foreign)
            python3 - "$1" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[2])
table = "CREATE TABLE kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"
db.executescript({
    "wrong-kind": table + "; INSERT INTO kv VALUES ('savedValue', 3, 12.5)",
    "later-layout": table + "; INSERT INTO kv VALUES ('savedValue', 3, 's2'); PRAGMA user_version = 9",
    "foreign": "CREATE TABLE photos (name TEXT)",
}[sys.argv[1]])
db.commit()
PY
            ;;
    esac
}
for case in words empty truncated wrong-kind later-layout foreign; do
    rm -f "$work/save.db"*
    damage "$case" "$work/save.db"
    cp "$work/save.db" "$work/original.db"
    out=$(printf 'wait 100\nexpect scene = "startPage"\nexpect element dead frame = 1\n' |
        "$cli" --store "$work/save.db" 2>&1)
    [ $? -eq 0 ] || fail "a save file ($case) does not start a fresh game: $out"
    [ "$(grep -c '^log save file' <<<"$out")" -eq 1 ] || fail "a save file ($case) is not said once: $out"
    cmp -s "$work/original.db" "$work/save.db.broken-1" || fail "a save file ($case) is not kept beside"
done

# The plaque hung off the close-up: back, after back from it, leads from s31 to s31 itself, and
# the checker names both views.
out=$("$cli" --check-content --content "$work/plaque_off_close_up" 2>&1)
status=$?
[ $status -eq 2 ] || fail "a land whose back leads to itself passes --check-content (exit $status)"
grep -q '^back: in s31, the back button leads to s31 itself, after back from s30 (walk: s1 > s31 > s30 > back)$' \
    <<<"$out" || fail "the back to itself is not named: $out"

# ... and without the close-up's way to its scene: the checker finds the trap that back, back
# after the detail view left, and prints the walk into it.
cp -r "$work/plaque_off_close_up" "$work/trap"
python3 - "$work/trap/root.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
root = doc["symbols"]["Root"]
close_up = next(f for f, label in root["labels"] if label == "s31")
root["children"] = [c for c in root["children"] if not (c.get("name") == "s1" and c.get("frames") == [close_up, close_up])]
json.dump(doc, open(sys.argv[1], "w"))
PY
out=$("$cli" --check-content --content "$work/trap" 2>&1)
status=$?
[ $status -eq 2 ] || fail "a land with a trap passes --check-content (exit $status)"
grep -q '^trap at ("s31", "s31"): .*(walk: s1 > s31 > s30 > back)$' <<<"$out" || fail "the trap is not named: $out"

# A drawn panel laid over the socket of the Well Yard's close-up: the checker names the view,
# the panel and the socket.
cp -r "$here/../../content/land" "$work/sign"
python3 - "$work/sign/root.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
symbols = doc["symbols"]
symbols["Sign"] = {"art": [{"shapes": [{"rect": [-120, -60, 240, 120], "fill": "#0b0c12cc"}]}]}
root = symbols["Root"]
frame = next(f for f, label in root["labels"] if label == "s70")
root["children"].append({"symbol": "Sign", "name": "sign", "x": 640, "y": 300, "frames": [frame, frame]})
json.dump(doc, open(sys.argv[1], "w"))
PY
out=$("$cli" --check-content --content "$work/sign" 2>&1)
status=$?
[ $status -eq 2 ] || fail "a land with a panel over a socket passes --check-content (exit $status)"
grep -q '^cover: in s70, sign lies over hole2 and takes the presses meant for it$' <<<"$out" ||
    fail "the panel over the socket is not named: $out"

# The game's land with the item that opens the lock drw2 (through the socket hole4) put inside
# drw2 (in both its looks, the small one in s1 and the one in its close-up): the checker says what
# a player ends with and what stays shut.
cp -r "$here/../../content/land" "$work/order"
python3 - "$work/order" <<'PY'
import json, os, sys
def edit(name, change):
    path = os.path.join(sys.argv[1], name)
    doc = json.load(open(path))
    change(doc["symbols"])
    json.dump(doc, open(path, "w"))
moved = []
def take(symbols):
    root = symbols["Root"]
    moved.extend(c for c in root["children"] if c.get("name") == "tobj17")
    root["children"] = [c for c in root["children"] if c.get("name") != "tobj17"]
def hide(symbols):
    for look in ("Lock_drw2", "Lock_drw2_far"):
        symbols[look]["children"].append(dict(moved[0], frames=[2, 2], x=0, y=0))
edit("root.json", take)
edit("props.json", hide)
PY
out=$("$cli" --check-content --content "$work/order" 2>&1)
status=$?
[ $status -eq 2 ] || fail "a land with a piece behind the lock it opens passes --check-content (exit $status)"
for line in '^order: the land cannot be finished; after all a player can do, [0-9]+ root frames are reached' \
            '^order: tobj17 can never be taken: it lies in drw2 in s1, which stays shut$' \
            '^order: drw2 stays shut: it needs ckk4, which is never set$'; do
    grep -q -E "$line" <<<"$out" || fail "the order fault is not named ($line): $out"
done

# A broken land: exit 2 and one line that names the file and the problem.
mkdir -p "$work/broken"
printf '{"stage": {"root": "Root"}}' >"$work/broken/stage.json"
printf '{"symbols": {"Root": {"frames": 2, "labels": [[9, "s1"]]}}}' >"$work/broken/root.json"
out=$("$cli" --content "$work/broken" </dev/null 2>&1)
status=$?
[ $status -eq 2 ] || fail "broken content exits $status, not 2"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "broken content prints more than one line: $out"
grep -q "root.json: /symbols/Root/labels/0: frame 9 is outside 1..2" <<<"$out" || fail "broken content says: $out"

# Lands that once crashed or hung the driver: each is one line naming the file, the place and the
# problem, and exit 2, for a run and for --check-content alike.
while IFS='|' read -r root says; do
    printf '%s' "$root" >"$work/broken/root.json"
    for mode in --check-content run; do
        args=(--content "$work/broken")
        [ $mode = run ] || args+=("$mode")
        out=$(timeout 20 "$cli" "${args[@]}" </dev/null 2>&1)
        status=$?
        [ $status -eq 2 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -qF "root.json: $says" <<<"$out" ||
            fail "the land $root ($mode) exits $status and says: $out"
    done
done <<'LANDS'
{"symbols": {"Root": {"frames": 1e999}}}|line 1, column 37: not valid JSON (number overflow parsing '1e999')
{"symbols": {"Root": {"children": [{"symbol": "A"}]}, "A": {"children": [{"symbol": "A"}]}}}|/symbols/A/children/0/symbol: symbol "A" contains itself (A > A)
{"symbols": {"Root": {"frames": 4294967296}}}|/symbols/Root/frames: must be at most 2147483647
LANDS
printf '{"stage": {"root": "Root", "fps": 2000000000}}' >"$work/broken/stage.json"
printf '{"symbols": {"Root": {}}}' >"$work/broken/root.json"
out=$(timeout 20 "$cli" --content "$work/broken" </dev/null 2>&1)
[ $? -eq 2 ] && grep -qF "stage.json: /stage/fps: must be at most 240" <<<"$out" || fail "fps 2000000000 says: $out"

# Damaged SVG art: one line naming the land's document, the art file and the problem, and exit 2,
# for a run and for --check-content alike; nothing is said of the sound picture.
mkdir -p "$work/art/art"
for svg in "$here"/../content/damaged_art/*.svg; do
    name=$(basename "$svg")
    cp "$svg" "$work/art/art/$name"
    printf '{"symbols": {"Root": {"art": [{"svg": "art/%s", "box": [0, 0, 100, 50]}]}}}' "$name" >"$work/art/root.json"
    for mode in --check-content run; do
        args=(--content "$work/art")
        [ $mode = run ] || args+=("$mode")
        out=$(timeout 20 "$cli" "${args[@]}" </dev/null 2>&1)
        status=$?
        if [ "$name" = sound.svg ]; then
            # A land this small fails the game's own checks, but not for its art.
            ! grep -q svg <<<"$out" || fail "the sound picture ($mode) exits $status and says: $out"
        else
            [ $status -eq 2 ] && [ "$(wc -l <<<"$out")" -eq 1 ] &&
                grep -qF "root.json: /symbols/Root/art/0/svg: art/$name: " <<<"$out" ||
                fail "the art $name ($mode) exits $status and says: $out"
        fi
    done
    rm "$work/art/art/$name"
done

# Pictures the loader takes but that would hold the drawing up for seconds: --check-content
# draws each once and refuses it in one line; the game's own pictures pass (above).
rm -rf "$work/art" && mkdir -p "$work/art/art"
cp "$here/../content/costly_art/morphology.svg" "$work/art/art/"
python3 - "$work/art/art/long_path.svg" <<'PY'
import sys
points = " ".join(f"L{i * 7919 % 1280} {i * 104729 % 720}" for i in range(1, 160000))
open(sys.argv[1], "w").write('<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">'
                             f'<path fill="#543" stroke="#000" d="M0 0 {points}"/></svg>')
PY
printf '{"symbols": {"Root": {"art": [{"svg": "art/morphology.svg", "box": [0, 0, 1280, 720]}, {"svg": "art/long_path.svg", "box": [0, 0, 1280, 720]}]}}}' >"$work/art/root.json"
out=$(timeout 60 "$cli" --check-content --content "$work/art" </dev/null 2>&1)
status=$?
[ $status -eq 2 ] && [ "$(grep -c '^art: ' <<<"$out")" -eq 2 ] &&
    grep -qxF "art: art/morphology.svg: drawing it once at 1280x720 takes more than 200 ms of processor time" <<<"$out" &&
    grep -qxF "art: art/long_path.svg: drawing it once at 1280x720 takes more than 200 ms of processor time" <<<"$out" ||
    fail "costly pictures (exit $status) say: $(grep '^art' <<<"$out")"

# The driver's own limits: a line, a word, an expected value and an imported file past them are
# one error line each that quotes only their beginning, and the script goes on.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
open(f"{work}/huge_import.json", "w").write("[" * (5 << 20))
open(f"{work}/deep_import.json", "w").write("[" * 100000)
with open(f"{work}/limits.txt", "w") as f:
    f.write("echo " + "word " * 300000 + "\n")        # a line of 1.5 MB
    f.write("tap " + "x" * 5000 + "\n")               # a word of 5000 bytes
    f.write("expect state = " + "[" * 500000 + "\n")  # a value nested half a million deep
    f.write(f"import {work}/huge_import.json\n")
    f.write(f"import {work}/deep_import.json\n")
    f.write("echo still here\n")
PY
out=$(timeout 60 "$cli" "$work/limits.txt" 2>&1)
status=$?
expected="error: a line may be at most 1048576 bytes: echo word word word word word word word ...
error: a word may be at most 4096 bytes: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...
error: the expected value is nested deeper than 32 levels: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...
error: import $work/huge_import.json refused: larger than 4194304 bytes
error: import $work/deep_import.json refused: nested deeper than 32 levels
still here"
[ $status -eq 0 ] && [ "$(grep -v -E '^(advert|sound|log) ' <<<"$out")" = "$expected" ] ||
    fail "the driver's limits (exit $status) say: $(head -c 2000 <<<"$out")"

# A bad command line: exit 2 with a reason.
"$cli" --adverts maybe </dev/null >/dev/null 2>"$work/err.txt"
[ $? -eq 2 ] && [ -s "$work/err.txt" ] || fail "a bad --adverts value does not exit 2 with a reason"

# A save file in a folder that does not exist: exit 2 with one line, before anything is played.
out=$("$cli" --store "$work/no-such-folder/save.db" </dev/null 2>&1)
status=$?
[ $status -eq 2 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -qF "$work/no-such-folder/save.db" <<<"$out" ||
    fail "--store in a folder that does not exist exits $status and says: $out"

# A failed expect sets exit status 1 and the script goes on to its end.
out=$(printf 'expect get tim = 5\necho after\n' | "$cli" 2>&1)
[ $? -eq 1 ] && grep -q '^after$' <<<"$out" || fail "a failed expect does not exit 1: $out"

exit $failed
