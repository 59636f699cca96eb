#!/usr/bin/env bash
# Makes docs/web-page.png again, the README's picture of the web page: builds the page and
# takes the picture in headless Chromium (tools/web_screenshot.py). Run it after a change
# of the page.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target web scenario-keys
/usr/bin/python3 tools/web_screenshot.py build docs/web-page.png
echo "docs/web-page.png written"
