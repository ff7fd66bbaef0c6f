#!/usr/bin/env bash
# Sets up the machine, builds Dralen and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/default/src/dralen "$@"
