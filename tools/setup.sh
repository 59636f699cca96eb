#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages, when it is missing;
# with --bench also what tools/bench.sh needs besides.
set -euo pipefail

# llvm-14: llvm-link and opt for the whole-program build of TESSARIX.COM;
# console-data and python3-pil: the README's screenshot; tmux: the terminal menu's test.
packages=(cmake ninja-build g++ clang llvm-14 libclang-rt-14-dev libgtest-dev libncurses-dev dosbox python3 binutils
          console-data python3-pil tmux)
# valgrind: the host benchmark runs under callgrind and marks its parts with callgrind.h.
if [ "${1:-}" = "--bench" ]; then packages+=(valgrind); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run this script as root to install them)" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
