#!/usr/bin/env bash
# Builds both targets and measures them: TESSARIX.COM in DOSBox at fixed cycles beside
# baselines from the same boot, the host build under callgrind; writes BENCHMARKS.md.
# Not part of the tests: it takes about half a minute and its figures are for reading.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --bench
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARIX_BENCHMARKS=ON
cmake --build build -j "$(nproc)"
python3 tools/bench/run_bench.py build BENCHMARKS.md
