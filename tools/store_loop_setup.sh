# The start that the loops abusing the store share (kill_loop.sh, lock_loop.sh), sourced by them:
# `store_loop_setup NAME BUILD_DIR` checks for the built game and sqlite3, then makes a fresh data
# folder whose store is rated already and a services file with ads off, so that nothing but play
# stands in a script's way. Sets game, work (removed on exit), data and store.
store_loop_setup() {
  local name=$1
  game="$2/src/dralen"
  [ -x "$game" ] || { echo "$name: no game at $game (build it first)" >&2; exit 2; }
  command -v sqlite3 >/dev/null || { echo "$name: sqlite3 is missing (tools/setup.sh installs it)" >&2; exit 2; }
  work="$(mktemp -d "${TMPDIR:-/tmp}/dralen-$name-XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  data="$work/data"
  store="$data/prefs.sqlite"
  mkdir -p "$data"
  sqlite3 "$store" "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES ('RateKey', 1);"
  echo '{ "ads": { "initialises": false } }' >"$work/services.json"
}
