#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments while it plays (failures and wins, each saved
# at once) on one data folder, N times, and after each kill checks that the store is intact and that
# no saved progress went back. Usage: tools/kill_loop.sh [KILLS] [BUILD_DIR]   (default: 50, build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-50}"
game="${2:-build/ci}/src/dralen"
[ -x "$game" ] || { echo "kill_loop: no game at $game (build it first)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "kill_loop: sqlite3 is missing (tools/setup.sh installs it)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/dralen-kill-XXXXXX")"
trap 'rm -rf "$work"' EXIT
data="$work/data"
store="$data/prefs.sqlite"
mkdir -p "$data"
# Rated already, so that no rating popup stands in the way of the script's taps.
sqlite3 "$store" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES ('RateKey', 1);"
echo '{ "ads": { "initialises": false } }' > "$work/services.json"
# Two levels, so that both rows of the level list are in view whatever the game ships.
assets="$work/assets"
cp -r assets "$assets"
find "$assets/LevelNormal" -name 'Level*.json' ! -name Level1.json ! -name Level2.json -delete
sed -i 's/"levelCount": *[0-9]*/"levelCount": 2/' "$assets/0GameConfig/GameConfig.json"

# One cycle from any menu: level 1 from the list, a wrong item (a failure saved), then its right path
# (a win saved) and on to level 2. Repeated far beyond what a run lives before it is killed.
cycle='wait_active Main/UI/UIMenu/TapToStart 30
wait 1.5
tap Main/UI/UIMenu/ButtonLstLevel
wait_popup levelPopup 5
wait 1
tap Main/UI/LevelPopup/Content/Scroll/Viewport/Rows/Level1
wait 1
wait_active Main/UI/UIMenu/TapToStart 30
wait 1.5
key space
choose wrong 30
wait_popup failPopup 20
wait_active Main/UI/UIMenu/TapToStart 30
wait 1.5
key space
choose right 30
choose right 30
choose right 30
wait_popup winPopup 40
wait_active Main/UI/WinPopup/BtnNext 10
wait 1
tap Main/UI/WinPopup/BtnNext
wait 1'
for _ in $(seq 2000); do printf '%s\n' "$cycle"; done > "$work/script.txt"

# A saved record's member, or -2 when the record is missing.
member() { sqlite3 "$store" "SELECT coalesce(json_extract(value, '\$.$2'), -2) FROM prefs WHERE key = '$1' UNION ALL SELECT -2 LIMIT 1"; }

fails=0 lastWin=-1 reached=0
for i in $(seq "$kills"); do
  "$game" --headless --assets "$assets" --data-dir "$data" --services "$work/services.json" --script "$work/script.txt" \
    --seconds 1000000 >"$work/run.log" 2>&1 &
  pid=$!
  # Somewhere from start-up to well into play; a run of the whole script takes far longer.
  sleep "0.$(printf '%03d' $((RANDOM % 900 + 20)))"
  if ! kill -KILL "$pid" 2>/dev/null; then
    echo "kill_loop: run $i ended before its kill:" >&2
    cat "$work/run.log" >&2
    exit 1
  fi
  wait "$pid" 2>/dev/null || true

  check="$(sqlite3 "$store" 'PRAGMA integrity_check')"
  [ "$check" = ok ] || { echo "kill_loop: kill $i left a damaged store: $check" >&2; exit 1; }
  if ls "$data" | grep -q 'corrupt'; then echo "kill_loop: kill $i: the game found its store unusable" >&2; exit 1; fi
  if [ -n "$(sqlite3 "$store" "SELECT key FROM prefs WHERE key LIKE '%.unreadable%'")" ]; then
    echo "kill_loop: kill $i left an unreadable record" >&2; exit 1
  fi
  nowFails="$(member Data FailCount)" nowWin="$(member DataLevelNormal LastWin)" nowReached="$(member DataLevelNormal LastProcessing)"
  if [ "$nowFails" -lt "$fails" ] || [ "$nowWin" -lt "$lastWin" ] || [ "$nowReached" -lt "$reached" ]; then
    echo "kill_loop: kill $i took progress back: failures $fails -> $nowFails, last win $lastWin -> $nowWin, reached $reached -> $nowReached" >&2
    exit 1
  fi
  fails=$nowFails lastWin=$nowWin reached=$nowReached
done
[ "$fails" -gt 0 ] || { echo "kill_loop: no run got far enough to save anything" >&2; exit 1; }
echo "kill_loop: $kills kills, store intact after each; $fails failures and level $((lastWin + 1)) won, never lost"
