#!/usr/bin/env bash
# Builds the web page (build/web/) and serves it on this computer only, at
# http://localhost:PORT/ (default 8000), until Ctrl-C. The page needs no server: its
# files also open straight from build/web/index.html, and copied to any web host.
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8000}
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target web
echo "Tessarix im Browser: http://localhost:$port/  (Ctrl-C beendet den Server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
