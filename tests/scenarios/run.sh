#!/usr/bin/env bash
# Runs every scenario script through the headless driver (those in with_store/ on a fresh save
# file); a scenario passes when the driver exits 0 and prints no FAIL or error line. Then checks the driver's own exits on bad input.
set -u
cli=$(realpath "${WRENHOLT_CLI:?set WRENHOLT_CLI to the wrenholt-cli binary}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/*.json "$work"/  # the saved games some scenarios import
failed=0
fail() { echo "FAILED: $*"; failed=1; }

for script in "$here"/*.txt "$here"/with_store/*.txt; do
    store=()
    [[ $script == */with_store/* ]] && rm -f "$work/save.db"* && store=(--store "$work/save.db")
    out=$(cd "$work" && "$cli" "${store[@]}" "$script" 2>&1)
    status=$?
    if [ $status -ne 0 ] || grep -q -E '^(FAIL|error):' <<<"$out"; then
        fail "$(basename "$script") (exit $status)"
        grep -n -E '^(FAIL|error):' <<<"$out" | head -20
    fi
done

"$cli" --check-content >"$work/check.txt" 2>&1 || fail "the land does not pass --check-content: $(head -5 "$work/check.txt")"

# A broken land: exit 2 and one line that names the file and the problem.
mkdir -p "$work/broken"
printf '{"stage": {"root": "Root"}}' >"$work/broken/stage.json"
printf '{"symbols": {"Root": {"frames": 2, "labels": [[9, "s1"]]}}}' >"$work/broken/root.json"
out=$("$cli" --content "$work/broken" </dev/null 2>&1)
status=$?
[ $status -eq 2 ] || fail "broken content exits $status, not 2"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "broken content prints more than one line: $out"
grep -q "root.json: /symbols/Root/labels/0: frame 9 is outside 1..2" <<<"$out" || fail "broken content says: $out"

# A bad command line: exit 2 with a reason.
"$cli" --adverts maybe </dev/null >/dev/null 2>"$work/err.txt"
[ $? -eq 2 ] && [ -s "$work/err.txt" ] || fail "a bad --adverts value does not exit 2 with a reason"

# A failed expect sets exit status 1 and the script goes on to its end.
out=$(printf 'expect get tim = 5\necho after\n' | "$cli" 2>&1)
[ $? -eq 1 ] && grep -q '^after$' <<<"$out" || fail "a failed expect does not exit 1: $out"

exit $failed
