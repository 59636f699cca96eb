#!/usr/bin/env bash
# Installs what building and testing need, from the packages of Debian 12, when it is missing
# (apt-get, as root).
#   tools/setup.sh          everything: both targets, the web page and every test
#   tools/setup.sh --menu   only what the terminal menu needs (tools/play.sh)
#   tools/setup.sh --bench  everything, and what tools/bench.sh needs besides
set -euo pipefail

# The terminal menu: a C++ compiler, CMake with Ninja, and ncursesw.
packages=(cmake ninja-build g++ libncurses-dev)
full=false
if [ "${1:-}" != "--menu" ]; then
  full=true
  # llvm-14: llvm-link and opt for the whole-program build of TESSARIX.COM;
  # console-data and python3-pil: the README's screenshot; tmux: the terminal menu's test;
  # groff-base: the lint of the manual pages; lld-14 (wasm-ld) and binaryen (wasm-opt): the web
  # page's module; wasi-libc and the wasm32 libc++: the page's scan module; chromium: the page's test.
  packages+=(clang llvm-14 libclang-rt-14-dev libgtest-dev dosbox python3 binutils
             console-data python3-pil tmux groff-base lld-14 binaryen chromium
             wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32)
fi
# valgrind: the host benchmark runs under callgrind and marks its parts with callgrind.h.
if [ "${1:-}" = "--bench" ]; then packages+=(valgrind); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node and npm drive the page's test; a Node installed from elsewhere serves as well.
if $full; then command -v npm >/dev/null || missing+=(nodejs npm); fi

# puppeteer-core, at the versions package-lock.json names; it downloads no browser.
install_node_modules() {
  $full || return 0
  if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
  fi
}
cd "$(dirname "$0")/.."
if [ ${#missing[@]} -eq 0 ]; then
  install_node_modules
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run this script as root to install them)" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_node_modules
