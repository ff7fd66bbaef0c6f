#!/usr/bin/env bash
# Outside locks during play: plays the first LEVELS levels' right paths headless at wall-clock pace on
# a fresh data folder, while a second process takes exclusive locks on the store at random moments
# for 0.5-15 s each; then reports the locks taken, the wins played and the wins stored, and fails
# when a win played is not stored. The run goes on 20 s past its last win, as a player's would.
# Usage: tools/lock_loop.sh [LEVELS] [BUILD_DIR]   (default: 5, build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-5}"
source tools/store_loop_setup.sh
store_loop_setup lock_loop "${2:-build/ci}"

for n in $(seq "$levels"); do
  stages=$(grep -o '"countStageShowInLevel": *[0-9]*' "assets/LevelNormal/Level$n.json" | grep -o '[0-9]*$')
  printf 'wait_active Main/UI/UIMenu/TapToStart 60\nwait 1.5\nkey space\n'
  for _ in $(seq "$stages"); do printf 'choose right 90\n'; done
  printf 'wait_popup winPopup 60\nwait_active Main/UI/WinPopup/BtnNext 10\nwait 1\ntap Main/UI/WinPopup/BtnNext\nwait 1\n'
done > "$work/script.txt"
printf 'wait 20\n' >> "$work/script.txt"

"$game" --headless --real-time --data-dir "$data" --services "$work/services.json" --script "$work/script.txt" \
  --seconds 100000 >"$work/run.log" 2>&1 &
pid=$!

# The second process: a connection of its own that holds the whole file, again and again, until the game ends.
python3 - "$store" "$pid" > "$work/locks.txt" <<'PY'
import os, random, sqlite3, sys, time
store, pid = sys.argv[1], int(sys.argv[2])
def alive():  # a game that has ended but is not yet reaped counts as ended
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
taken = held = 0.0
while alive():
    time.sleep(random.uniform(0.2, 6))
    db = sqlite3.connect(store, timeout=5, isolation_level=None)
    try:
        db.execute("BEGIN EXCLUSIVE")
        db.execute("SELECT count(*) FROM prefs").fetchall()
    except sqlite3.OperationalError:
        db.close()
        continue
    length = random.uniform(0.5, 15)
    time.sleep(length)
    db.execute("ROLLBACK")
    db.close()
    taken += 1
    held += length
print(f"{int(taken)} {held:.1f}")
PY
status=0
wait "$pid" || status=$?
read -r locks held < "$work/locks.txt"
played=$(grep -c '"completed_level_' "$data/analytics.jsonl" || true)
stored=$(sqlite3 "$store" "SELECT coalesce(json_extract(value, '\$.LastWin'), -1) + 1 FROM prefs WHERE key = 'DataLevelNormal'")
echo "locks taken: $locks (${held} s held), wins played: $played, wins stored: $stored, game exit status: $status"
grep -E '^\[(error|warning)\]' "$work/run.log" | sort | uniq -c | sort -rn | head -5 || true
[ "$status" -eq 0 ] && [ "$stored" -ge "$played" ] && [ "$played" -eq "$levels" ]
