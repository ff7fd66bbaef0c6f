#!/usr/bin/env bash
# Our tween engine against Godot 3's Tween node on the same work: N objects (2000 by default), each
# with an endlessly looping sequence of three steps, R rounds (5) of F frames (600) with and without
# the tweens. Prints each side's tween cost of a frame (the median round), the ratio and the load.
# Usage: bench/peers/sequences.sh [BUILD_DIR] [N] [F] [R]   (BUILD_DIR: build/default by default)
# Needs godot3 and xvfb-run: tools/setup.sh bench
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/default}
objects=${2:-2000}
frames=${3:-600}
rounds=${4:-5}

ours=$build/bench/tween_objects
[ -x "$ours" ] || { echo "sequences.sh: $ours is missing; build the benchmarks first" >&2; exit 2; }
for tool in godot3 xvfb-run; do
  command -v "$tool" >/dev/null || { echo "sequences.sh: $tool is missing; run tools/setup.sh bench" >&2; exit 2; }
done

# The last ms_per_frame=X line of a run's output.
cost() { sed -n 's/^ms_per_frame=//p' | tail -n 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$ours" "$objects" "$frames" --sequence --rounds "$rounds" | tee "$scratch/ours.txt"
# No render loop and a fixed step: frames follow one another as fast as they run, 1/60 s apart in
# game time. Its settings and logs go to the scratch folder.
(cd "$here" && XDG_DATA_HOME="$scratch" XDG_CONFIG_HOME="$scratch" xvfb-run -a godot3 --no-window \
  --video-driver GLES2 --fixed-fps 60 --disable-render-loop -s godot_sequences.gd \
  --objects="$objects" --frames="$frames" --rounds="$rounds" >"$scratch/godot.txt" 2>&1) ||
  { cat "$scratch/godot.txt" >&2; echo "sequences.sh: the Godot run failed" >&2; exit 1; }
grep -E '^(objects|with_ms|ms_per_frame)' "$scratch/godot.txt" | sed 's/^/godot: /'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

our_ms=$(cost <"$scratch/ours.txt")
godot_ms=$(cost <"$scratch/godot.txt")
[ -n "$our_ms" ] && [ -n "$godot_ms" ] || { echo "sequences.sh: a run printed no ms_per_frame" >&2; exit 1; }
awk -v o="$our_ms" -v g="$godot_ms" \
  'BEGIN { printf "ours_ms_per_frame=%s godot_ms_per_frame=%s godot_over_ours=%.1f\n", o, g, g / o }'
