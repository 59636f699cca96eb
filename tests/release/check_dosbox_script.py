#!/usr/bin/env python3
"""tools/dosbox.sh run headless: the release goes into C:\\TESSARIX of the games folder, the menu appears
on the right catalogue, F10 ends the loop and DOSBox with it.

The script's test-only --test-driver option runs DOSBox's shell under DRIVER.COM, with C:\\TESSARIX as drive
C:'s directory; DRIVER.COM answers every key wait from KEYS.TXT (here: C:, MENU, F10 and EXIT) and keeps the
screens. --scan is checked with a stand-in for tessarix-scan
that records its argument, and without any scanner.
"""

from __future__ import annotations

import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

import dos_session as dos

OWN_CATALOGUE = b"[Eigener Titel;Test]\r\necho eigen\r\n"
EDITED_MENU = b"@echo off\r\nrem vom Benutzer angepasst\r\nC:\r\ncd \\TESSARIX\r\nTESSARIX.COM\r\n"
# Writes a one-title catalogue naming the folder it was given, as tessarix-scan drafts one.
FAKE_SCANNER = """#!/bin/sh
printf '[Entwurf aus %s;Test]\\r\\ncd \\\\KEEN\\r\\n' "$(basename "$1")"
"""

# Typed at the prompt of T:\\: to drive C:, which the script left in C:\\TESSARIX, and MENU; after F10, EXIT.
START_KEYS = dos.typed("C:\rMENU\r")
END_KEYS = dos.typed("EXIT\r")

# Each case: arguments after the script (FOLDER as {games}), what the games folder holds beforehand,
# which scanner (None: a path where there is none), and what must hold afterwards.
CASES = [
    {"name": "scratch folder, example catalogue", "args": [], "before": {},
     "menu_shows": "[+] Apogee und id Software", "ini": "example"},
    {"name": "own catalogue and an edited MENU.BAT are kept", "args": ["--scan", "{games}"],
     "before": {"tessarix/TESSARIX.INI": OWN_CATALOGUE, "tessarix/menu.bat": EDITED_MENU},
     "menu_shows": "Eigener Titel", "ini": OWN_CATALOGUE, "kept": {"tessarix/menu.bat": EDITED_MENU},
     "says": "keeping the existing TESSARIX.INI"},
    {"name": "--scan drafts the INI", "args": ["--scan", "{games}"], "before": {"KEEN/KEEN.EXE": b""},
     "scanner": FAKE_SCANNER, "menu_shows": "Entwurf aus GAMES", "ini": "drafted"},
    {"name": "--scan without tessarix-scan", "args": ["--scan", "{games}"], "before": {"KEEN/KEEN.EXE": b""},
     "scanner": None, "fails_with": "tessarix-scan"},
]


def run_case(case: dict, script: Path, zip_path: Path, driver: Path, dosbox: str, work: Path) -> list[str]:
    build, games, drive_t = work / "build", work / "GAMES", work / "t"
    for folder in (build, games, drive_t):
        folder.mkdir(parents=True)
    shutil.copyfile(zip_path, build / "TESSARIX.ZIP")
    shutil.copyfile(driver, drive_t / "DRIVER.COM")
    (drive_t / "KEYS.TXT").write_bytes(dos.keys_file(START_KEYS + [dos.KEY_F10] + END_KEYS))
    for name, data in case["before"].items():
        (games / name).parent.mkdir(parents=True, exist_ok=True)
        (games / name).write_bytes(data)
    scanner = work / "tessarix-scan"
    if case.get("scanner"):
        scanner.write_text(case["scanner"])
        scanner.chmod(0o755)
    env = dict(os.environ, HOME=str(work), SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               TESSARIX_BUILD=str(build), TESSARIX_SCAN=str(scanner), DOSBOX=dosbox)
    args = [a.format(games=games) for a in case["args"]]
    try:
        done = subprocess.run([str(script), "--test-driver", str(drive_t), *args], env=env, timeout=120,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True)
    except subprocess.TimeoutExpired:
        return ["DOSBox did not end after F10"]
    said = done.stdout + done.stderr

    if "fails_with" in case:
        problems = [] if done.returncode != 0 and case["fails_with"] in said else \
            [f"expected a failure naming {case['fails_with']!r}, got exit {done.returncode}:\n{said}"]
        if (drive_t / "SCREENS.BIN").exists():
            problems.append("DOSBox was started anyway")
        return problems

    problems = [] if done.returncode == 0 else [f"exit status {done.returncode}:\n{said}"]
    if case.get("says") and case["says"] not in said:
        problems.append(f"the script did not say {case['says']!r}:\n{said}")
    home = build / "dosbox-c" if not case["args"] else games
    menu = [entry for entry in home.iterdir() if entry.name.upper() == "TESSARIX"]
    if len(menu) != 1:
        return problems + [f"{len(menu)} folders named TESSARIX in {home}, expected one"]
    menu = menu[0]
    result = dos.read_result(drive_t)
    key_count = len(START_KEYS) + 1 + len(END_KEYS)
    if result != (0, key_count, "OK"):
        problems.append(f"RESULT.TXT {result}: expected all {key_count} keys served, F10 at the menu's first")
    screens = dos.dumps(drive_t)
    shown = screens[len(START_KEYS)] if len(screens) > len(START_KEYS) else None
    if shown is None or not dos.shows(shown, case["menu_shows"]):
        problems.append(f"the menu does not show {case['menu_shows']!r}:\n"
                        + (dos.render(shown) if shown else "(no screen)"))
    ini = [entry for entry in menu.iterdir() if entry.name.upper() == "TESSARIX.INI"]
    if len(ini) != 1:
        problems.append(f"{len(ini)} files TESSARIX.INI in {menu}")
    else:
        text = ini[0].read_bytes()
        if case["ini"] == "example":
            wrong = text != (menu / "BEISPIEL.INI").read_bytes() and "is not a copy of BEISPIEL.INI"
        elif case["ini"] == "drafted":
            wrong = not text.startswith(b"[Entwurf aus GAMES;Test]") and "is not the scanner's draft of GAMES"
        else:
            wrong = text != case["ini"] and "was not kept"
        if wrong:
            problems.append("TESSARIX.INI " + wrong)
    for name, data in case.get("kept", {}).items():
        if (games / name).read_bytes() != data:
            problems.append(f"{name} was overwritten")
    for name in ("TESSARIX.COM", "BEISPIEL.INI", "LIESMICH.TXT", "LIZENZ.TXT"):
        if not any(entry.name.upper() == name for entry in menu.iterdir()):
            problems.append(f"{name} was not put into {menu}")
    return problems


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--script", required=True, type=Path)
    parser.add_argument("--zip", required=True, type=Path)
    parser.add_argument("--driver", required=True, type=Path)
    parser.add_argument("--dosbox", default="dosbox")
    parser.add_argument("--work", required=True, type=Path, help="folder for the runs (replaced)")
    args = parser.parse_args(argv)
    if args.work.exists():
        shutil.rmtree(args.work)
    failed = 0
    for number, case in enumerate(CASES, start=1):
        problems = run_case(case, args.script.resolve(), args.zip, args.driver, args.dosbox,
                            args.work / f"case{number}")
        print(f"{'ok' if not problems else 'FAIL'} {case['name']}")
        for problem in problems:
            print("    " + problem.replace("\n", "\n    "))
        failed += bool(problems)
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
