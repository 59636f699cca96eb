#!/usr/bin/env bash
# Plays with the real TESSARIX.COM in a DOSBox window, on a folder of DOS games:
#
#   tools/dosbox.sh [--scan] [FOLDER]
#
# FOLDER becomes drive C:. The files of the release (build/TESSARIX.ZIP) go to C:\TESSARIX, each
# one only if it is not there yet, so an existing TESSARIX.INI and an edited MENU.BAT are kept.
# Then MENU.BAT runs: the menu, the chosen game, the menu again; F10 or Esc ends DOSBox.
#   --scan   if C:\TESSARIX has no TESSARIX.INI yet, draft one from FOLDER's game folders with
#            build/programs/tessarix-scan (an existing TESSARIX.INI is never replaced)
# Without FOLDER it uses the scratch folder build/dosbox-c/, where MENU.BAT starts the menu on a
# copy of the example catalogue.
#
# For the tests only: --test-driver DIR mounts DIR as T: and, with C:\TESSARIX as drive C:'s
# directory, runs DOSBox's shell under T:\DRIVER.COM (our DOS test driver, which types
# T:\KEYS.TXT at the prompt, MENU.BAT included, and keeps the screens).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSARIX_BUILD:-$root/build}
scanner=${TESSARIX_SCAN:-$build/programs/tessarix-scan}
dosbox=${DOSBOX:-dosbox}

scan=0
test_driver=
folder=
while [ $# -gt 0 ]; do
  case "$1" in
    --scan) scan=1 ;;
    --test-driver) test_driver=$(cd "$2" && pwd); shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "dosbox.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) [ -z "$folder" ] || { echo "dosbox.sh: only one FOLDER, please" >&2; exit 2; }; folder=$1 ;;
  esac
  shift
done

command -v "$dosbox" >/dev/null || { echo "dosbox.sh: $dosbox not found (tools/setup.sh installs it)" >&2; exit 1; }

zip=$build/TESSARIX.ZIP
if [ -z "$test_driver" ]; then
  # Bring the release up to date first; a fresh checkout gets configured like tools/play.sh does.
  if [ ! -f "$build/CMakeCache.txt" ]; then
    "$root/tools/setup.sh"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" --target dist >/dev/null
fi
[ -f "$zip" ] || { echo "dosbox.sh: $zip is missing (cmake --build build --target dist)" >&2; exit 1; }

if [ -z "$folder" ]; then
  folder=$build/dosbox-c
  mkdir -p "$folder"
fi
[ -d "$folder" ] || { echo "dosbox.sh: $folder is not a folder" >&2; exit 1; }
folder=$(cd "$folder" && pwd)

# DOS sees names without case: an existing "tessarix" folder or "Tessarix.ini" counts as there.
home=$(python3 "$root/tools/unpack_release.py" "$zip" "$folder")

if [ "$scan" -eq 1 ]; then
  if ls "$home" | grep -qix 'TESSARIX.INI'; then
    echo "dosbox.sh: keeping the existing TESSARIX.INI in $home (--scan drafts one only where there is none)"
  else
    [ -x "$scanner" ] || {
      echo "dosbox.sh: --scan needs $scanner, which is not built (cmake --build build --target tessarix-scan)" >&2
      exit 1
    }
    draft=$(mktemp "$home/.scan.XXXXXX")
    if ! "$scanner" "$folder" >"$draft"; then
      rm -f "$draft"
      echo "dosbox.sh: tessarix-scan failed on $folder; no TESSARIX.INI was written" >&2
      exit 1
    fi
    mv "$draft" "$home/TESSARIX.INI"
    echo "dosbox.sh: drafted $home/TESSARIX.INI from the game folders in $folder"
  fi
fi

session=$(mktemp -d "${TMPDIR:-/tmp}/tessarix-dosbox.XXXXXX")
trap 'rm -rf "$session"' EXIT
menu_folder=$(basename "$home")
{
  echo "[autoexec]"
  echo "@echo off"
  echo "mount c \"$folder\""
  # MENU.BAT is started in its own directory, the one it comes back to after every game.
  echo "c:"
  echo "cd \\$menu_folder"
  if [ -n "$test_driver" ]; then
    # At the prompt: DOSBox's COMMAND.COM /C would stop MENU.BAT at its first CALL.
    echo "mount t \"$test_driver\""
    echo "t:"
    echo "T:\\DRIVER.COM Z:\\COMMAND.COM"
  else
    echo "call MENU.BAT"
  fi
  echo "exit"
} >"$session/dosbox.conf"
if [ -n "$test_driver" ]; then
  # Headless and silent, as the scenario runs are.
  printf '[cpu]\ncycles=max\n[mixer]\nnosound=true\n' >"$session/headless.conf"
  exec_args=(-conf "$session/headless.conf" -conf "$session/dosbox.conf" -noconsole)
else
  exec_args=(-conf "$session/dosbox.conf")
fi
"$dosbox" "${exec_args[@]}"
