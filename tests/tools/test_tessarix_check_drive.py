#!/usr/bin/env python3
"""tessarix-check --drive on fixture drives made up here: each planted fault (a missing folder,
a missing program, a call of a missing batch file, a redirection and a stray '%' in a command
line, a missing folder on a second drive, a program missing from the menu's own folder) is
reported once with its line; what exists is found as DOS finds it, in any case; drives not
given are not checked.

usage: test_tessarix_check_drive.py TESSARIX_CHECK
"""
from __future__ import annotations

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

failures: list[str] = []


def fail(what: str) -> None:
    failures.append(what)
    print("FAIL:", what)


FILES = ["C/GAMES/KQ5/SIERRA.EXE", "C/DOOM/DOOM.EXE", "C/DOOM/go.bat", "C/TESSARIX/TESSARIX.COM",
         "C/TESSARIX/HELPER.BAT", "D/X/X.EXE", "C/Long Name/GAME.EXE"]

# (command lines of one title, the problems expected on them: line offset in the title, message)
TITLES = [
    (["cd \\GAMES\\KQ5", "SIERRA"], []),
    (["cd \\games\\kq5", "sierra.exe /s"], []),
    (["cd \\GAMES\\NOPE", "X.EXE", "call Y.BAT"], [(0, "folder C:\\GAMES\\NOPE does not exist")]),
    (["cd \\DOOM", "DOOM2.EXE"], [(1, "program DOOM2.EXE not found in C:\\DOOM")]),
    (["cd \\DOOM", "call START.BAT"], [(1, "batch file START.BAT not found in C:\\DOOM")]),
    (["@cd \\doom", "call go", "DOOM"], []),
    (["cd \\DOOM", "DOOM.EXE > NUL"],
     [(1, "COMMAND.COM would misread \"DOOM.EXE > NUL\": '<' or '>' redirects the command's input or output")]),
    (["cd \\DOOM", "DOOM 100% fast", "echo %PATH% %1 100%%"],
     [(1, "COMMAND.COM would misread \"DOOM 100% fast\": a '%' that starts no variable is dropped by COMMAND.COM")]),
    (["cd \\DOOM|more"], [(0, "COMMAND.COM would misread \"cd \\DOOM|more\": '|' pipes the command into another")]),
    (["D:", "cd \\X", "X.EXE", "cd \\Y"], [(3, "folder D:\\Y does not exist")]),
    (["cd D:\\X", "D:", "X", "C:", "DOOM"], [(4, "program DOOM not found in C:\\TESSARIX")]),
    (["call HELPER", "MISSING"], [(1, "program MISSING not found in C:\\TESSARIX")]),
    (["E:", "cd \\Z", "Z.EXE"], []),
    (["cd \\LONGNA~1", "GAME.EXE"], [(0, "folder C:\\LONGNA~1 does not exist")]),
    (["cd \\DOOM", "cd ..", "cd GAMES\\KQ5", "SIERRA", "cd ..\\..\\DOOM\\..\\DOOM", "DOOM"], []),
]


def main() -> int:
    check = sys.argv[1]
    with tempfile.TemporaryDirectory() as temp:
        work = Path(temp)
        for file in FILES:
            (work / file).parent.mkdir(parents=True, exist_ok=True)
            (work / file).write_bytes(b"")
        text, want, line = b"", [], 1
        for number, (commands, problems) in enumerate(TITLES, 1):
            text += f"[Title {number}]\r\n".encode()
            for offset, message in problems:
                want.append(f"{line + 1 + offset}: {message}")
            text += b"".join(c.encode() + b"\r\n" for c in commands) + b"\r\n"
            line += len(commands) + 2
        ini = work / "C" / "TESSARIX" / "TESSARIX.INI"
        ini.write_bytes(text)

        args = [check, "--drive", f"C={work / 'C'}", f"--drive=d={work / 'D'}", str(ini)]
        result = subprocess.run(args, capture_output=True)
        out = result.stdout.decode().splitlines()
        got = [line[len(str(ini)) + 1:] for line in out[:-1]]
        if result.returncode != 1 or got != want:
            fail(f"--drive: exit {result.returncode}\n  got:  {got}\n  want: {want}")
        if not out or not out[-1].endswith(f"{len(want)} problems, no duplicate names"):
            fail(f"--drive: summary {out[-1:]}")

        # Without --drive only the catalogue itself is checked; its command lines load clean.
        result = subprocess.run([check, str(ini)], capture_output=True)
        if result.returncode != 0:
            fail(f"without --drive: exit {result.returncode}: {result.stdout.decode()}")

        # A catalogue outside the drives: the menu's folder is not known, so lines that
        # start from it are not checked; everything else is.
        outside = work / "OUT.INI"
        shutil.copy(ini, outside)
        result = subprocess.run([check, "--drive", f"C={work / 'C'}", "--drive", f"D={work / 'D'}", str(outside)],
                                capture_output=True)
        got = [line[len(str(outside)) + 1:] for line in result.stdout.decode().splitlines()[:-1]]
        want_outside = [w for w in want if "C:\\TESSARIX" not in w]
        if got != want_outside:
            fail(f"outside the drive:\n  got:  {got}\n  want: {want_outside}")

    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
