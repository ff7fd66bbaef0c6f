#!/usr/bin/env bash
# Our tween engine against Godot 3's Tween node on the same work: N objects (2000 by default), each
# with an endlessly looping sequence of three steps. Each side measures its tween cost of a frame as
# the median of R rounds (5) of F frames (600) with and without the tweens; the two take turns K
# times (3), so that a change in the machine's load falls on both. Prints every run, each side's
# median, the ratio and the load.
# Usage: bench/peers/sequences.sh [BUILD_DIR] [N] [F] [R] [K]   (BUILD_DIR: build/default by default)
# Needs godot3 and xvfb-run: tools/setup.sh bench
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/default}
objects=${2:-2000}
frames=${3:-600}
rounds=${4:-5}
turns=${5:-3}

ours=$build/bench/tween_objects
[ -x "$ours" ] || { echo "sequences.sh: $ours is missing; build the benchmarks first" >&2; exit 2; }
for tool in godot3 xvfb-run; do
  command -v "$tool" >/dev/null || { echo "sequences.sh: $tool is missing; run tools/setup.sh bench" >&2; exit 2; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Godot, without a project, writes its logs where it runs: in the scratch folder.
cp "$here/godot_sequences.gd" "$scratch/"

# The ms_per_frame=X line of a run's output.
cost() { sed -n 's/^ms_per_frame=//p' "$1" | tail -n 1; }
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$scratch/ours.all"
: >"$scratch/godot.all"
for turn in $(seq "$turns"); do
  "$ours" "$objects" "$frames" --sequence --rounds "$rounds" >"$scratch/ours.txt"
  # No render loop and a fixed step: frames follow one another as fast as they run, 1/60 s apart
  # in game time.
  (cd "$scratch" && XDG_DATA_HOME="$scratch" XDG_CONFIG_HOME="$scratch" xvfb-run -a godot3 --no-window \
    --video-driver GLES2 --fixed-fps 60 --disable-render-loop -s godot_sequences.gd \
    --objects="$objects" --frames="$frames" --rounds="$rounds" >"$scratch/godot.txt" 2>&1) ||
    { cat "$scratch/godot.txt" >&2; echo "sequences.sh: the Godot run failed" >&2; exit 1; }
  our_ms=$(cost "$scratch/ours.txt")
  godot_ms=$(cost "$scratch/godot.txt")
  [ -n "$our_ms" ] && [ -n "$godot_ms" ] || { echo "sequences.sh: a run printed no ms_per_frame" >&2; exit 1; }
  echo "turn $turn: ours ms_per_frame=$our_ms ($(grep '^with_ms' "$scratch/ours.txt")); godot ms_per_frame=$godot_ms ($(grep '^with_ms' "$scratch/godot.txt"))"
  echo "$our_ms" >>"$scratch/ours.all"
  echo "$godot_ms" >>"$scratch/godot.all"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

our_ms=$(median <"$scratch/ours.all")
godot_ms=$(median <"$scratch/godot.all")
awk -v n="$objects" -v o="$our_ms" -v g="$godot_ms" 'BEGIN {
  printf "objects=%d ours_ms_per_frame=%s godot_ms_per_frame=%s godot_over_ours=%.1f\n", n, o, g, g / o }'
