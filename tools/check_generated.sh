#!/usr/bin/env bash
# Regenerates every picture and every described level from tools/ into a scratch folder and fails
# when a shipped file differs or is missing: the descriptions are the source, the JSON and SVG under
# assets/ their output. Usage: tools/check_generated.sh [ASSETS] (default: the repository's).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shipped="$(cd "${1:-$root/assets}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

python3 "$root/tools/make_art.py" --assets "$scratch" >/dev/null
# Levels read their skeletons' animation lengths: the ones just drawn, not the shipped ones.
python3 "$root/tools/make_levels.py" --assets "$scratch" >/dev/null

status=0 files=0
while IFS= read -r -d '' file; do
    rel="${file#"$scratch"/}"
    files=$((files + 1))
    if [ ! -f "$shipped/$rel" ]; then
        echo "error: assets/$rel is written by the tools but not shipped"
        status=1
    elif ! cmp -s "$file" "$shipped/$rel"; then
        echo "error: assets/$rel differs from what the tools write: edit its description under tools/, then run" \
             "tools/make_art.py or tools/make_levels.py"
        status=1
    fi
done < <(find "$scratch" -type f -print0 | sort -z)
echo "$files generated file(s) compared with $shipped"
exit "$status"
