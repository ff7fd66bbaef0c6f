#!/usr/bin/env bash
# Soak benchmark: plays every level's right path headless, level after level and round again, for
# GAME_SECONDS of game time (default one hour), sampling the process's resident memory as it runs;
# reports RSS a quarter into the run, at its end, and the peak. SOAK_SAMPLES=FILE keeps every sample.
# SOAK_WINDOW=1 plays in a real window on a virtual X display instead, in real time, sampling each
# second; its samples, written as they come, are "seconds RSS levels-won", the start is the RSS once
# the first level is won, and the RSS of every fifth minute is listed. SOAK_DISPLAY=N picks the first
# display number tried (default 99), so that runs sharing a machine keep apart.
# Usage: tools/soak.sh [GAME_SECONDS] [BUILD_DIR]   (default: 3600, build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3600}"
game="${2:-build/ci}/src/dralen"
[ -x "$game" ] || { echo "soak: no game at $game (build it first)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/dralen-soak-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
# Rated already and no ads: nothing but the levels stands in the script's way.
sqlite3 "$work/data/prefs.sqlite" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES ('RateKey', 1);"
echo '{ "ads": { "initialises": false } }' > "$work/services.json"

# One round: each listed level from its menu through every stage's right item to the win, then on.
# Past the last listed level comes the coming-soon popup, whose close starts level 1 again, or a
# template beyond the list, whose menu leads back to level 1 through the level list.
count=$(grep -o '"levelCount": *[0-9]*' assets/0GameConfig/GameConfig.json | grep -o '[0-9]*$')
round=""
for n in $(seq "$count"); do
  stages=$(grep -o '"countStageShowInLevel": *[0-9]*' "assets/LevelNormal/Level$n.json" | grep -o '[0-9]*$')
  round+=$'wait_active Main/UI/UIMenu/TapToStart 60\nwait 1.5\nkey space\n'
  for _ in $(seq "$stages"); do round+=$'choose right 90\n'; done
  round+=$'wait_popup winPopup 60\nwait_active Main/UI/WinPopup/BtnNext 10\nwait 1\ntap Main/UI/WinPopup/BtnNext\nwait 1\n'
done
if [ -f "assets/LevelNormal/Level$((count + 1)).json" ]; then
  round+=$'wait_active Main/UI/UIMenu/TapToStart 60\nwait 1.5\ntap Main/UI/UIMenu/ButtonLstLevel\nwait_popup levelPopup 5\nwait 1\n'
  round+=$'tap Main/UI/LevelPopup/Content/Scroll/Viewport/Rows/Level1\nwait 1\n'
else
  round+=$'wait_popup comingSoonPopup 5\nwait 1\ntap Main/UI/ComingSoonPopup/Content/Ok\nwait 1\n'
fi
# More rounds than the time allows (a round lasts well over 20 s): the run ends at GAME_SECONDS with steps left.
for _ in $(seq $((${seconds%.*} / 20 + 10))); do printf '%s' "$round"; done > "$work/script.txt"

run=("$game" --data-dir "$work/data" --services "$work/services.json" --script "$work/script.txt" --seconds "$seconds" --dump-state "$work/dump.json")
window="${SOAK_WINDOW:-}"
if [ -n "$window" ]; then
  xvfb-run -n "${SOAK_DISPLAY:-99}" -a -s "-screen 0 1280x1024x24" "${run[@]}" >"$work/run.log" 2>&1 &
else
  "${run[@]}" --headless >"$work/run.log" 2>&1 &
fi
runner=$!
pid=$runner
# Under xvfb-run the game is a child of the wrapper: sample the game itself.
while [ -n "$window" ] && kill -0 "$runner" 2>/dev/null; do
  pid=$(pgrep -n -P "$runner" -x dralen || true)
  [ -n "$pid" ] && break
  sleep 0.1
done
samples=() seconds_at=() started=$SECONDS first=""
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  if [ -n "$rss" ] && [ -n "$window" ]; then
    won=$(grep -c completed_level_ "$work/data/analytics.jsonl" 2>/dev/null || true)
    samples+=("$rss") seconds_at+=($((SECONDS - started)))
    echo "$((SECONDS - started)) $rss ${won:-0}" >> "${SOAK_SAMPLES:-/dev/null}"
    [ -z "$first" ] && [ "${won:-0}" -ge 1 ] && first=$rss
    sleep 1
    continue
  fi
  [ -n "$rss" ] && samples+=("$rss")
  sleep 0.01
done
pid=$runner
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ] && ! grep -q "still waiting when the run ended" "$work/run.log"; then
  echo "soak: the run failed (status $status):" >&2
  tail -5 "$work/run.log" >&2
  exit 1
fi
[ -n "$window" ] || printf "%s\n" "${samples[@]}" > "${SOAK_SAMPLES:-/dev/null}"
count=${#samples[@]}
[ "$count" -ge 10 ] || { echo "soak: only $count samples; run longer" >&2; exit 1; }
# Start: a quarter into the run, once start-up and the first rounds have loaded all they keep.
start=${first:-${samples[count / 4]}} peak=0
for rss in "${samples[@]}"; do ((rss > peak)) && peak=$rss; done
# End: the highest of the last twentieth, since the very last samples may catch the exit freeing memory.
end=0
for ((i = count - count / 20 - 1; i < count; ++i)); do ((samples[i] > end)) && end=${samples[i]}; done
echo "soak: $seconds game seconds, $count RSS samples: start $start kB, end $end kB ($(awk -v s="$start" -v e="$end" 'BEGIN { printf "%+.1f", (e - s) * 100 / s }') %), peak $peak kB"
if [ -n "$window" ]; then
  # The curve: RSS at the first sample of each five minutes.
  curve="" mark=0
  for ((i = 0; i < count; ++i)); do
    ((seconds_at[i] < mark)) && continue
    curve+=" $((mark / 60))m:$((samples[i] / 1024))MB"
    mark=$((mark + 300))
  done
  echo "soak: RSS after the first level $((start / 1024)) MB; every five minutes:$curve"
fi
echo "soak: game time at the end $(grep -o '"time": [0-9.]*' "$work/dump.json" | head -1 | grep -o '[0-9.]*$') s;" \
  "levels won: $(grep -o 'LastWin[^0-9-]*[0-9-]*' "$work/dump.json" | head -1 | grep -o '[0-9-]*$' | awk '{ print $1 + 1 }');" \
  "analytics events in the file: $(wc -l < "$work/data/analytics.jsonl")"
