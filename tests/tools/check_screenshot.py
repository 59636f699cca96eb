#!/usr/bin/env python3
"""Checks that docs/screenshot.png shows the program's current screen.

Runs the host build on the example catalogue with the screenshot's keys (its screens are byte
identical to TESSARIX.COM's, which the scenario check holds), draws the dump that
tools/screenshot.sh draws, twice, and compares: both drawings must be equal (the PNG depends on
nothing but the dump) and equal to the committed PNG. When the screen changes on purpose,
tools/screenshot.sh makes the PNG again.

usage: check_screenshot.py --sim TESSARIX_SIM --root SOURCE_ROOT
"""
from __future__ import annotations

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# python3-pil belongs to Debian's python3, which may not be the first python3 on the PATH.
RENDER_PYTHON = "/usr/bin/python3"
SCREEN_BEFORE_ESC = "-2"


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", type=Path, required=True)
    parser.add_argument("--root", type=Path, required=True)
    args = parser.parse_args(argv[1:])
    committed = args.root / "docs" / "screenshot.png"

    with tempfile.TemporaryDirectory() as temp:
        run = Path(temp) / "shot"
        run.mkdir()
        shutil.copy(args.root / "examples" / "TESSARIX.INI", run / "TESSARIX.INI")
        shutil.copy(args.root / "tools" / "screenshot_keys.txt", run / "KEYS.TXT")
        subprocess.run([str(args.sim), str(run)], check=True)
        drawings = []
        for name in ("first.png", "second.png"):
            subprocess.run([RENDER_PYTHON, str(args.root / "tools" / "screenshot.py"), "--dump",
                            SCREEN_BEFORE_ESC, str(run / "SCREENS.BIN"), str(Path(temp) / name)],
                           check=True)
            drawings.append((Path(temp) / name).read_bytes())

    if drawings[0] != drawings[1]:
        print("FAIL two drawings of the same dump differ")
        return 1
    if not committed.exists() or committed.read_bytes() != drawings[0]:
        print(f"FAIL {committed} does not show the current screen: run tools/screenshot.sh")
        return 1
    print(f"ok   {committed.name}: the current screen, {len(drawings[0])} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
