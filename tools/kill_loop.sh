#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments while it plays (a win, then failures, each
# saved at once) on one data folder, N times, and after each kill checks that the store is intact and that
# no saved progress went back. Usage: tools/kill_loop.sh [KILLS] [BUILD_DIR]   (default: 50, build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-50}"
source tools/store_loop_setup.sh
store_loop_setup kill_loop "${2:-build/ci}"

# Failing the first stage of whatever level is on: a failure saved, and the level starts over.
fail_cycle='wait_active Main/UI/UIMenu/TapToStart 90
wait 1.5
key space
choose wrong 90
wait_popup failPopup 20'
count=$(grep -o '"levelCount": *[0-9]*' assets/0GameConfig/GameConfig.json | grep -o '[0-9]*$')

# A run's script: the level it resumes on won first (a win saved) while a listed level follows it,
# then failures, far beyond what a run lives before it is killed.
write_script() {
  local current reached level stages
  current=$(member DataLevelNormal Current) reached=$(member DataLevelNormal LastProcessing)
  level=$((current > reached ? current : reached))
  ((level < 0)) && level=0
  [ -f "assets/LevelNormal/Level$((level + 1)).json" ] || level=$((reached - 1))
  {
    if ((level + 1 < count)); then
      stages=$(grep -o '"countStageShowInLevel": *[0-9]*' "assets/LevelNormal/Level$((level + 1)).json" | grep -o '[0-9]*$')
      printf 'wait_active Main/UI/UIMenu/TapToStart 90\nwait 1.5\nkey space\n'
      for _ in $(seq "$stages"); do printf 'choose right 90\n'; done
      printf 'wait_popup winPopup 60\nwait_active Main/UI/WinPopup/BtnNext 10\nwait 1\ntap Main/UI/WinPopup/BtnNext\nwait 1\n'
    fi
    for _ in $(seq 2000); do printf '%s\n' "$fail_cycle"; done
  } > "$work/script.txt"
}

# A saved record's member, or -2 when the record is missing.
member() { sqlite3 "$store" "SELECT coalesce(json_extract(value, '\$.$2'), -2) FROM prefs WHERE key = '$1' UNION ALL SELECT -2 LIMIT 1"; }

# -2 until a record is first saved; a record gone after that is progress lost too.
fails=-2 lastWin=-2 reached=-2
for i in $(seq "$kills"); do
  write_script
  "$game" --headless --data-dir "$data" --services "$work/services.json" --script "$work/script.txt" \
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
