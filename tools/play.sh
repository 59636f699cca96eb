#!/usr/bin/env bash
# Builds the terminal menu and starts it in this terminal on a copy of the example catalogue
# (marks and _RUN.BAT go to build/play/, the example itself stays untouched). Installs only
# what the menu needs, in a build tree of its own (build/menu/), so that it needs neither
# the DOS build's compilers nor the tests' packages.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --menu
cmake -S . -B build/menu -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARIX_MENU_ONLY=ON >/dev/null
cmake --build build/menu --target tessarix
mkdir -p build/play
[ -f build/play/TESSARIX.INI ] || cp examples/TESSARIX.INI build/play/
cd build/play
status=0
../menu/programs/tessarix || status=$?
echo "exit code $status"
if [ "$status" -eq 0 ] && [ -f _RUN.BAT ]; then
  echo "_RUN.BAT (a DOS batch loop would run it now):"
  cat _RUN.BAT
fi
