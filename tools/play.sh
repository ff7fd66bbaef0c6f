#!/usr/bin/env bash
# Sets up the machine, builds the game alone (no tests, no benchmarks) and starts it in a window.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default >/dev/null
[[ -x build/default/src/dralen ]] || echo "Building the game: the first build takes a few minutes, later ones only what changed."
cmake --build --preset default --target dralen
exec ./build/default/src/dralen "$@"
