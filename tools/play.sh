#!/usr/bin/env bash
# Builds the host version and starts the menu in this terminal on a copy of the example
# catalogue (marks and _RUN.BAT go to build/play/, the example itself stays untouched).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tessarix
mkdir -p build/play
[ -f build/play/TESSARIX.INI ] || cp examples/TESSARIX.INI build/play/
cd build/play
status=0
../programs/tessarix || status=$?
echo "exit code $status"
if [ "$status" -eq 0 ] && [ -f _RUN.BAT ]; then
  echo "_RUN.BAT (a DOS batch loop would run it now):"
  cat _RUN.BAT
fi
