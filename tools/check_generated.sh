#!/usr/bin/env bash
# Regenerates the land, its sounds and its map from their generators into a scratch folder and
# fails on any difference with what is committed, so content/land and the map are never edited by
# hand or left behind a change of the generators or the rule tables. The artists' art/ is theirs.
#   bash tools/check_generated.sh [WRENHOLT_CLI]
set -eu
cd "$(dirname "$0")/.."
cli=${1:-${WRENHOLT_CLI:-build/asan/wrenholt-cli}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/land/sounds" "$work/docs"
python3 tools/make_sounds.py "$work/land/sounds" >/dev/null
python3 tools/make_land.py --cli "$cli" --out "$work/land" >/dev/null
python3 tools/land_map.py --cli "$cli" --land "$work/land" --docs "$work/docs" >/dev/null
status=0
diff -r --brief --exclude=art "$work/land" content/land || status=1
for f in land.md land-map.svg; do
    cmp -s "$work/docs/$f" "docs/$f" || { echo "docs/$f differs from what tools/land_map.py draws"; status=1; }
done
if [ $status -ne 0 ]; then
    echo "content/land or docs differ from their generators: run tools/make_land.py, tools/make_sounds.py" \
         "and tools/land_map.py, and commit what they write"
fi
exit $status
