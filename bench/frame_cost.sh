#!/usr/bin/env bash
# Frame cost in a real window: software GL on one thread (the slowest device we can measure here), on
# a virtual X display. For each game build given, each screen and each scene (the idle menu; level 1
# played on its right path to the win), prints the frame work time's median, 95th percentile and worst,
# the worst after the first second, the worst of the first five frames, the pixels filled a frame
# (times the screen's pixels, where the build counts them) and the CPU the process used over the scene's
# last MENU_SECONDS. A third scene, still, pauses level 1 during its first stage: nothing moves there.
# Usage: bench/frame_cost.sh [GAME ...]   (default: build/default/src/dralen)
# Environment: SCREENS (default "1920x1080 1080x2400"), SCENES ("menu still play"), MENU_SECONDS (10),
# LP_NUM_THREADS (1).
set -euo pipefail
cd "$(dirname "$0")/.."

games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=(build/default/src/dralen)
screens=(${SCREENS:-1920x1080 1080x2400})
menu_seconds=${MENU_SECONDS:-10}
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
export DISPLAY=${BENCH_DISPLAY:-:93}
for tool in Xvfb python3; do command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }; done
for game in "${games[@]}"; do [[ -x $game ]] || { echo "no game at $game" >&2; exit 1; }; done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Large enough that no window is shrunk to fit the desktop.
Xvfb "$DISPLAY" -screen 0 2600x2600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break; sleep 0.1; done

printf 'wait %s\n' "$menu_seconds" >"$work/menu.txt"
cat >"$work/still.txt" <<EOF
wait_active Main/UI/UIMenu/TapToStart 20
wait 1.5
key space
wait 5
key escape
wait $menu_seconds
EOF
cat >"$work/play.txt" <<'EOF'
wait_active Main/UI/UIMenu/TapToStart 20
wait 1.5
key space
choose right 15
choose right 15
choose right 15
wait_popup winPopup 30
wait 2
EOF
# One run: prints "median p95 worst worst_after_1s worst_first5 fill cpu%" from its frame stats.
measure() {
    local game=$1 screen=$2 scene=$3 data stats samples
    data=$(mktemp -d -p "$work")
    stats="$data/frames.txt"
    samples="$data/cpu.txt"
    "$game" --assets assets --data-dir "$data" --screen "$screen" --script "$work/$scene.txt" --frame-stats "$stats" \
        >"$data/log.txt" 2>&1 &
    local pid=$!
    # The process's CPU ticks, sampled with the time, for the CPU of the scene's last seconds.
    while kill -0 "$pid" 2>/dev/null; do
        awk -v now="$(date +%s.%N)" '{print now, $14 + $15}' "/proc/$pid/stat" 2>/dev/null >>"$samples" || true
        sleep 0.2
    done
    wait "$pid" || { echo "the run failed: $game $screen $scene (log: $(tail -n 3 "$data/log.txt"))" >&2; return 1; }
    python3 - "$stats" "$samples" "$(getconf CLK_TCK)" "$menu_seconds" <<'EOF'
import sys, statistics
path, samples, hz, window = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
frames, fills = [], []
for line in open(path):
    parts = line.split()
    if not parts or parts[0].startswith('#'):
        continue
    try:
        frames.append(float(parts[0]))
        if len(parts) > 1:
            fills.append(float(parts[1]))
    except ValueError:
        pass
s = sorted(frames)
p95 = s[min(len(s) - 1, int(0.95 * len(s)))]
after = max(frames[60:]) if len(frames) > 60 else float('nan')
fill = f"{max(fills):.2f}x" if fills else "-"
cpu_samples = [tuple(map(float, l.split())) for l in open(samples) if len(l.split()) == 2]
last_time, last_ticks = cpu_samples[-1]
since = next((c for c in cpu_samples if c[0] >= last_time - window), cpu_samples[0])
cpu = 100.0 * (last_ticks - since[1]) / hz / max(1e-3, last_time - since[0])
print(f"{statistics.median(s):7.2f} {p95:7.2f} {s[-1]:7.2f} {after:7.2f} {max(frames[:5]):7.2f} {fill:>6} {cpu:5.0f}%  ({len(frames)} frames)")
EOF
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); LP_NUM_THREADS=$LP_NUM_THREADS"
echo "game | screen | scene | median ms | p95 | worst | worst after 1 s | worst of first 5 | most filled | CPU of the last ${menu_seconds} s"
for screen in "${screens[@]}"; do
    for scene in ${SCENES:-menu still play}; do
        for game in "${games[@]}"; do
            printf '%s | %s | %s | %s\n' "$game" "$screen" "$scene" "$(measure "$game" "$screen" "$scene")"
        done
    done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
