#!/usr/bin/env bash
# Builds the web page and serves it on http://127.0.0.1:PORT/dralen.html (default port 8000).
# DRALEN_WEB_DEPS: where tools/web-deps.sh keeps the wasm libraries (default build/web-deps).
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8000}"
bash tools/setup.sh web
bash tools/web-deps.sh
cmake --preset web >/dev/null
nice cmake --build --preset web -j "${DRALEN_WEB_JOBS:-8}"
echo "Serving the game on http://127.0.0.1:$port/dralen.html (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/src/site
