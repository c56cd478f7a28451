#!/usr/bin/env bash
# Runs every scenario script through the headless driver; a scenario passes when the driver
# exits 0 and prints no FAIL or error line.
set -u
cli=${WRENHOLT_CLI:?set WRENHOLT_CLI to the wrenholt-cli binary}
here=$(cd "$(dirname "$0")" && pwd)
failed=0
for script in "$here"/*.txt; do
    out=$(cd "$(mktemp -d)" && "$cli" "$script" 2>&1)
    status=$?
    if [ $status -ne 0 ] || grep -q -E '^(FAIL|error):' <<<"$out"; then
        echo "FAILED: $(basename "$script") (exit $status)"
        grep -n -E '^(FAIL|error):' <<<"$out" | head -20
        failed=1
    fi
done
exit $failed
