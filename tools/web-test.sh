#!/usr/bin/env bash
# Builds the browser build and runs its tests: level 1's scripts under node against the native
# build (build/ci, made here when missing), and the page in headless chromium.
# DRALEN_WEB_DEPS: where tools/web-deps.sh keeps the wasm libraries (default build/web-deps).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh web
bash tools/web-deps.sh
[ -x build/ci/src/dralen ] || { cmake --preset ci && cmake --build --preset ci --target dralen; }
for preset in web-node web; do
  cmake --preset "$preset" >/dev/null
  nice cmake --build --preset "$preset" -j "${DRALEN_WEB_JOBS:-8}"
done
cd tests/web
# playwright-core drives Debian's chromium; it never downloads a browser of its own.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
npm test
