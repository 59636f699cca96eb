#!/usr/bin/env bash
# Makes docs/screenshot.png again: runs the real TESSARIX.COM in headless DOSBox on the
# example catalogue with the keys of tools/screenshot_keys.txt (all groups open, the
# cursor on a title with marks), takes the screen dump of the last key wait and draws it
# with tools/screenshot.py. Run it after a change of the screen; the same screen always
# gives the same PNG, and the ctest screenshot_current says when the PNG is out of date.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/shot"
cp examples/TESSARIX.INI "$work/shot/"
cp tools/screenshot_keys.txt "$work/shot/KEYS.TXT"
python3 tests/dosdriver/run_dos.py --program build/TESSARIX.COM --driver build/DRIVER.COM \
    --out "$work/out" "$work/shot"
# The dumps: one per key wait, then one after the program ended; -2 is the screen before Esc.
# Debian's python3, the one python3-pil belongs to; another python3 on the PATH may lack Pillow.
mkdir -p docs
/usr/bin/python3 tools/screenshot.py --dump -2 "$work/out/shot/SCREENS.BIN" docs/screenshot.png
echo "docs/screenshot.png: $(sha256sum docs/screenshot.png | cut -d' ' -f1)"
