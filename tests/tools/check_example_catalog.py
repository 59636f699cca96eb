#!/usr/bin/env python3
"""Checks the example catalogue that the German guide and the README show.

Both must show the same example. Saved as the guide tells users to save it (UTF-8, CR LF), it
must load clean in the host build: no TESSARIX.LOG, the INI indicator green, the INI untouched
after Esc. It is loaded twice, as the README shows it and indented as the guide shows it, since
the guide tells users that indented lines are fine.

usage: check_example_catalog.py --sim TESSARIX_SIM --guide LIESMICH.TXT --readme README.md
"""
from __future__ import annotations

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

GUIDE_INTRO = "Ein vollständiges Beispiel:"
GUIDE_INDENT = "    "
README_FENCE = "```ini"
ESC = "011B"
INDICATOR_CELL = (2 * 80 + 70) * 2     # row 2, column 70: the "I" of [INI]
CLEAN_ATTRIBUTE = 0x1A                  # light green on blue
DUMP_SIZE = 4000


def guide_example(text: str) -> list[str]:
    """The indented block after the guide's introduction line, as it stands (indent kept)."""
    lines = text.split("\n")
    starts = [i for i, line in enumerate(lines) if line.rstrip().endswith(GUIDE_INTRO)]
    if len(starts) != 1:
        raise SystemExit(f"FAIL the guide has {len(starts)} lines ending in {GUIDE_INTRO!r}, expected one")
    block = []
    for line in lines[starts[0] + 1:]:
        if line and not line.startswith(GUIDE_INDENT):
            break
        block.append(line)
    while block and not block[0]:
        block.pop(0)
    while block and not block[-1]:
        block.pop()
    if not block:
        raise SystemExit("FAIL no indented example after the guide's introduction line")
    return block


def readme_example(text: str) -> list[str]:
    lines = text.split("\n")
    if README_FENCE not in lines:
        raise SystemExit(f"FAIL the README has no {README_FENCE} block")
    start = lines.index(README_FENCE) + 1
    end = lines.index("```", start)
    return lines[start:end]


def load(sim: Path, ini_lines: list[str], work: Path) -> list[str]:
    """Runs the host build on the INI with Esc as its only key; the problems found."""
    work.mkdir()
    ini = ("\r\n".join(ini_lines) + "\r\n").encode("utf-8")
    (work / "TESSARIX.INI").write_bytes(ini)
    (work / "KEYS.TXT").write_text(ESC + "\n")
    run = subprocess.run([str(sim), str(work)], capture_output=True, text=True)
    if run.returncode != 0:
        return [f"tessarix-sim failed ({run.returncode}): {run.stderr.strip()}"]
    problems = []
    exit_code = (work / "RESULT.TXT").read_text().split()[0]
    if exit_code != "2":
        problems.append(f"exit code {exit_code} after Esc, expected 2 (the menu did not start?)")
    if (work / "TESSARIX.LOG").exists():
        log = (work / "TESSARIX.LOG").read_text(encoding="utf-8", errors="replace")
        problems.append("TESSARIX.LOG written:\n" + log)
    screens = (work / "SCREENS.BIN").read_bytes()
    if len(screens) < DUMP_SIZE or screens[INDICATOR_CELL + 1] != CLEAN_ATTRIBUTE:
        problems.append("the INI indicator is not green on the first screen")
    if (work / "TESSARIX.INI").read_bytes() != ini:
        problems.append("TESSARIX.INI changed")
    return problems


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", type=Path, required=True)
    parser.add_argument("--guide", type=Path, required=True)
    parser.add_argument("--readme", type=Path, required=True)
    args = parser.parse_args(argv[1:])

    indented = guide_example(args.guide.read_text(encoding="utf-8"))
    plain = [line[len(GUIDE_INDENT):] for line in indented]
    failed = 0
    if readme_example(args.readme.read_text(encoding="utf-8")) != plain:
        print("FAIL the README's example differs from the guide's")
        failed += 1
    with tempfile.TemporaryDirectory() as temp:
        for name, lines in (("as the README shows it", plain), ("indented as in the guide", indented)):
            problems = load(args.sim, lines, Path(temp) / name.split()[0])
            for problem in problems:
                print(f"FAIL example {name}: {problem}")
            failed += bool(problems)
            if not problems:
                print(f"ok   example {name}: {len(lines)} lines load clean")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
