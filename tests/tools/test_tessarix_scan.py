#!/usr/bin/env python3
"""tessarix-scan on games folders made up here, with the awkward cases people's folders have:
several candidates, only an installer, a batch file, umlauts, signs the header grammar would
misread, folder names long enough to break DOS's 127-byte command line, a program only in a
subfolder, the menu's own folder, a name that is not UTF-8, more than 128 games, more than 32 KB
and more than the menu's 8 KB of names. The expected catalogue is written out here by hand; the
result must also load clean with tessarix-check, and it is the INI of the scenario that shows
a drafted catalogue on both targets.

usage: test_tessarix_scan.py TESSARIX_SCAN TESSARIX_CHECK SCENARIO_INI
"""
from __future__ import annotations

import os
import subprocess
import sys
import tempfile
from pathlib import Path

HEAD = ("; TESSARIX.INI - Entwurf von tessarix-scan: ein Titel je Spielordner.\r\n"
        "; Ein Genre kommt so dazu: [Name;Genre]\r\n")
PICK = "; Mehrere Programme - vor dem richtigen das ';' entfernen:"
NONE = "; Kein Startprogramm gefunden, nur: "

failures: list[str] = []


def fail(what: str) -> None:
    failures.append(what)
    print("FAIL:", what)


def section(name: str, folder: str, *lines: str) -> str:
    return f"\r\n[{name}]\r\ncd \\{folder}\r\n" + "".join(line + "\r\n" for line in lines)


def make_tree(root: Path, folders: dict[bytes | str, list[str]]) -> None:
    root.mkdir()
    for folder, files in folders.items():
        path = os.path.join(os.fsencode(root), os.fsencode(folder))
        os.mkdir(path)
        for name in files:
            file = os.path.join(path, os.fsencode(name))
            os.makedirs(os.path.dirname(file), exist_ok=True)
            open(file, "wb").close()


def scan(tool: str, *args: str) -> tuple[int, bytes, set[str]]:
    result = subprocess.run([tool, *args], capture_output=True)
    return result.returncode, result.stdout, set(result.stderr.decode("utf-8", "surrogateescape").splitlines())


def check_loads(check: str, work: Path, text: bytes, name: str, want_lines: list[str] = [], want_code: int = 0):
    ini = work / f"{name}.ini"
    ini.write_bytes(text)
    result = subprocess.run([check, str(ini)], capture_output=True)
    lines = result.stdout.decode("utf-8").splitlines()
    if result.returncode != want_code or lines[:-1] != [f"{ini}:{line}" for line in want_lines]:
        fail(f"{name}: tessarix-check exit {result.returncode}, output {lines}")
    return lines[-1] if lines else ""


DEEP_OK = "DEEP" + "A" * 119        # "cd \" and 123 bytes: exactly DOS's 127
DEEP_TOO_LONG = "DEEPER" + "A" * 118


def main_tree() -> tuple[dict, str, set[str]]:
    folders = {
        "+X[1];Y": ["RUN.EXE"],
        "BATCH": ["START.BAT", "README.TXT"],
        "BÄR": ["BÄR.EXE", "SETUP.EXE"],
        "CANDID": ["A.EXE", "B.COM", "GO.BAT", "SETUP.EXE"],
        DEEP_OK: ["GO.EXE"],
        DEEP_TOO_LONG: ["GO.EXE"],
        "doom_ii": ["doom2.exe", "doom2.wad"],
        "INSTONLY": ["INSTALL.EXE", "UNINST.EXE"],
        "KEEN4": ["INSTALL.EXE", "KEEN4.EXE", "KEEN4E.EXE"],
        "KEEN5": ["KEEN5.BAT", "KEEN5.EXE"],
        "NESTED": ["BIN/NESTED.EXE"],
        "TESSARIX": ["TESSARIX.COM", "MENU.BAT"],
        "WOLF3D": ["CONFIG.EXE", "SETSOUND.EXE", "WOLF3D.EXE"],
        b"CAF\xe9": ["CAFE.EXE"],
        ".hidden": ["GO.EXE"],
    }
    for n in range(1, 131):
        folders[f"X{n:03}"] = [f"X{n:03}.EXE"]
    text = HEAD
    text += section("X(1),Y", "+X[1];Y", "RUN.EXE")
    text += section("Batch", "BATCH", "call START.BAT")
    text += section("Bär", "BÄR", "BÄR.EXE")
    text += section("Candid", "CANDID", PICK, "; A.EXE", "; B.COM", "; call GO.BAT")
    text += section("Deep" + "a" * 66, DEEP_OK, "GO.EXE")
    text += section("doom ii", "doom_ii", "doom2.exe")
    text += section("Instonly", "INSTONLY", NONE + "INSTALL.EXE, UNINST.EXE")
    text += section("Keen4", "KEEN4", "KEEN4.EXE")
    text += section("Keen5", "KEEN5", PICK, "; call KEEN5.BAT", "; KEEN5.EXE")
    text += section("Wolf3D", "WOLF3D", "WOLF3D.EXE")
    for n in range(1, 119):
        text += section(f"X{n:03}", f"X{n:03}", f"X{n:03}.EXE")
    said = {
        "tessarix-scan: left out .hidden: hidden folder",
        "tessarix-scan: left out CAF\udce9: its name is not UTF-8",
        "tessarix-scan: left out NESTED: no .BAT, .COM or .EXE in it",
        "tessarix-scan: left out TESSARIX: the menu's own folder",
        f"tessarix-scan: left out {DEEP_TOO_LONG}: the command line \"cd \\{DEEP_TOO_LONG}\" is longer than DOS's 127 bytes",
        "tessarix-scan: to check CANDID: several programs (A.EXE, B.COM, GO.BAT): pick one in the catalogue",
        "tessarix-scan: to check KEEN5: several programs (KEEN5.BAT, KEEN5.EXE): pick one in the catalogue",
        "tessarix-scan: to check INSTONLY: no start program, only INSTALL.EXE, UNINST.EXE",
    }
    said |= {f"tessarix-scan: left out X{n:03}: the menu holds 128 titles" for n in range(119, 131)}
    return folders, text, said


def main() -> int:
    tool, check, scenario_ini = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), Path(sys.argv[3])
    with tempfile.TemporaryDirectory() as temp:
        work = Path(temp)

        folders, want, want_said = main_tree()
        make_tree(work / "games", folders)
        code, out, said = scan(tool, str(work / "games"))
        if code != 0:
            fail(f"games: exit code {code}")
        if out != want.encode("utf-8"):
            got, exp = out.decode("utf-8", "replace").split("\r\n"), want.split("\r\n")
            first = next((i for i, (a, b) in enumerate(zip(got, exp)) if a != b), min(len(got), len(exp)))
            fail(f"games: catalogue differs from line {first + 1}: got {got[first:first + 3]}, want {exp[first:first + 3]}")
        if said != want_said:
            fail(f"games: standard error\n  extra:   {sorted(said - want_said)}\n  missing: {sorted(want_said - said)}")
        summary = check_loads(check, work, out, "games")
        if not summary.startswith("128 titles, 0 groups, 0 genres, 0 problems, no duplicate names"):
            fail(f"games: summary {summary!r}")
        if scenario_ini.read_bytes() != out:
            fail(f"the scenario's INI {scenario_ini} is not the scan of this games folder")

        # Into a file: never over an existing one unless asked to.
        target = work / "TESSARIX.INI"
        code, out, _ = scan(tool, str(work / "games"), str(target))
        if code != 0 or out or target.read_bytes() != want.encode("utf-8"):
            fail(f"into a file: exit {code}, standard output {len(out)} bytes")
        target.write_bytes(b"[Mine]\r\n")
        code, _, said = scan(tool, str(work / "games"), str(target))
        if code == 0 or target.read_bytes() != b"[Mine]\r\n" or not any("--force" in s for s in said):
            fail(f"existing file: exit {code}, {said}")
        code, _, _ = scan(tool, "--force", str(work / "games"), str(target))
        if code != 0 or target.read_bytes() != want.encode("utf-8"):
            fail(f"--force: exit {code}")

        # Names outside code page 437 go in as they are; the menu reports them.
        make_tree(work / "unicode", {"Euro€": ["EURO.EXE"], "Spaß😀": ["SPASS.EXE"]})
        code, out, _ = scan(tool, str(work / "unicode"))
        want = HEAD + section("Euro€", "Euro€", "EURO.EXE") + section("Spaß😀", "Spaß😀", "SPASS.EXE")
        if code != 0 or out != want.encode("utf-8"):
            fail(f"outside code page 437: exit {code}, {out!r}")
        unknown = "Unbekanntes Sonderzeichen - wird als ? angezeigt"
        check_loads(check, work, out, "unicode", [f"4: {unknown}", f"8: {unknown}"], 1)

        # The menu's 32 KB: sections that would pass it stay out.
        long_names = [f"P{n:03}_WITH_A_RATHER_LONG_NAME.EXE" for n in range(100)]
        make_tree(work / "big", {f"BIG{n:02}": long_names for n in range(1, 13)})
        code, out, said = scan(tool, str(work / "big"))
        kept = out.count(b"\r\n[")
        if code != 0 or len(out) > 32768 or len(out) + 3900 < 32768 or kept != 8:
            fail(f"32 KB: exit {code}, {len(out)} bytes, {kept} sections")
        if {f"tessarix-scan: left out BIG{n:02}: the catalogue would pass the menu's 32 KB" for n in range(9, 13)} - said:
            fail(f"32 KB: standard error {sorted(said)[:6]}")
        check_loads(check, work, out, "big")

        # The menu's 8 KB for names: 117 names of 70 characters fit, the 118th does not.
        make_tree(work / "names", {f"N{n:03}" + "X" * 70: ["GO.EXE"] for n in range(1, 129)})
        code, out, said = scan(tool, str(work / "names"))
        if code != 0 or out.count(b"\r\n[") != 117:
            fail(f"8 KB of names: exit {code}, {out.count(b'[')} sections")
        if {f"tessarix-scan: left out N{n:03}{'X' * 70}: the names would pass the menu's 8 KB for names"
                for n in range(118, 129)} - said:
            fail(f"8 KB of names: standard error {sorted(said)[:3]}")
        check_loads(check, work, out, "names")

        code, _, said = scan(tool, str(work / "no such folder"))
        if code != 1 or not any("cannot read" in s for s in said):
            fail(f"missing folder: exit {code}")

    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
