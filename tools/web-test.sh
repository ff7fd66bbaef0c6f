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
  nice cmake --build --preset "$preset" -j "${DRALEN_WEB_JOBS:-6}"
done
cd tests/web
# The Node.js that the locked test packages ask for, said plainly before npm refuses or they fail.
node -e '
  const lock = require("./package-lock.json");
  const major = Number(process.versions.node.split(".")[0]);
  for (const [name, info] of Object.entries(lock.packages)) {
    const needed = /^>=\s*(\d+)/.exec(info.engines?.node ?? "");
    if (needed && major < Number(needed[1])) {
      console.error(`web-test: tests/web needs Node.js ${needed[1]} or newer (${name.replace("node_modules/", "")} ${info.version} asks for node ${info.engines.node}); this machine has ${process.version}.`);
      process.exit(1);
    }
  }'
# playwright-core drives Debian's chromium; it never downloads a browser of its own.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
npm test
