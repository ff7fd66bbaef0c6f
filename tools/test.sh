#!/usr/bin/env bash
# Sets up the machine, builds Dralen and runs every test. Usage: tools/test.sh [preset] (default: ci)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
bash tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
