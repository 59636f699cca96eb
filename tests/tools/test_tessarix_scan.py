#!/usr/bin/env python3
"""tessarix-scan on games folders made up here, laid out as real DOS drives are: publisher
folders, installers, DOS extenders, utilities and system folders, launcher batch files,
lowercase and abbreviated names, and names DOS cannot have or that COMMAND.COM would read
as something else. The expected catalogue is written out here by hand; every command line
of every draft is checked against DOS's 8.3 rules by this test's own reading of them; the
result must load clean with tessarix-check, and it is the INI of the scenario that shows a
drafted catalogue on both targets. Writing into a file is checked on a disk that runs full
(FULL_DISK_SHIM, loaded with LD_PRELOAD) and on a full standard output (/dev/full).

usage: test_tessarix_scan.py TESSARIX_SCAN TESSARIX_CHECK SCENARIO_INI FULL_DISK_SHIM
"""
from __future__ import annotations

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

HEAD = ("; TESSARIX.INI - Entwurf von tessarix-scan: ein Titel je Spielordner.\r\n"
        "; Ein Genre kommt so dazu: [Name;Genre]\r\n")
PICK = "; Mehrere Programme - vor dem richtigen das ';' entfernen:"

# DOS's own rules, written out here independently of the tool: 1-8 characters, optionally a
# dot and 1-3 more, from letters, digits and the signs below; no device names.
DOS_NAME = re.compile(r"^[A-Za-z0-9_\-!#$'()@{}~`]{1,8}(\.[A-Za-z0-9_\-!#$'()@{}~`]{1,3})?$")
DEVICES = {"CON", "PRN", "AUX", "NUL", "CLOCK$"} | {f"COM{n}" for n in range(1, 10)} | {f"LPT{n}" for n in range(1, 10)}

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
        os.makedirs(path, exist_ok=True)
        for name in files:
            file = os.path.join(path, os.fsencode(name))
            os.makedirs(os.path.dirname(file), exist_ok=True)
            open(file, "wb").close()


def scan(tool: str, *args: str, env: dict | None = None, stdout=subprocess.PIPE) -> tuple[int, bytes, set[str]]:
    result = subprocess.run([tool, *args], stdout=stdout, stderr=subprocess.PIPE, env=env)
    return (result.returncode, result.stdout or b"",
            set(result.stderr.decode("utf-8", "surrogateescape").splitlines()))


def check_command_lines(name: str, text: bytes) -> None:
    """Every command line holds only DOS names and no character COMMAND.COM reads specially."""
    for line in text.decode("utf-8").split("\r\n"):
        if not line or line.startswith("[") or line.startswith(";"):
            continue
        words = line.split(" ")
        if re.fullmatch(r"[A-Z]:", line):
            continue
        if words[0] == "cd" and len(words) == 2 and words[1].startswith("\\"):
            parts = words[1][1:].split("\\")
        elif words[0] == "call" and len(words) == 2:
            parts = [words[1]]
        elif len(words) == 1:
            parts = [words[0]]
        else:
            fail(f"{name}: command line of an unknown shape {line!r}")
            continue
        for part in parts:
            if not DOS_NAME.match(part) or part.split(".")[0].upper() in DEVICES:
                fail(f"{name}: {line!r} holds {part!r}, which DOS cannot have")


def check_loads(check: str, work: Path, text: bytes, name: str, want_lines: list[str] = [], want_code: int = 0):
    ini = work / f"{name}.ini"
    ini.write_bytes(text)
    result = subprocess.run([check, str(ini)], capture_output=True)
    lines = result.stdout.decode("utf-8").splitlines()
    if result.returncode != want_code or lines[:-1] != [f"{ini}:{line}" for line in want_lines]:
        fail(f"{name}: tessarix-check exit {result.returncode}, output {lines}")
    return lines[-1] if lines else ""


def main_tree() -> tuple[dict, str, set[str]]:
    folders = {
        "+X[1];Y": ["RUN.EXE"],
        "BATCH": ["START.BAT", "README.TXT"],
        "BÄR": ["BÄR.EXE", "SETUP.EXE"],
        "CANDID": ["A.EXE", "B.COM", "GO.BAT", "SETUP.EXE"],
        "CON": ["CON.EXE"],
        "DOOM": ["DOOM.EXE", "DOS4GW.EXE", "SETUP.EXE"],
        "doom_ii": ["doom2.exe", "doom2.wad"],
        "DOS": ["EDIT.COM", "MEM.EXE"],
        "GAME>TESSARIX.INI": ["GAME.EXE"],
        "INSTONLY": ["INSTALL.EXE", "UNINST.EXE"],
        "KEEN4": ["INSTALL.EXE", "KEEN4.EXE", "KEEN4E.EXE"],
        "KEEN5": ["KEEN5.BAT", "KEEN5.EXE"],
        "LBA": ["LBA.EXE", "RELENT.EXE", "SETSOUND.EXE"],
        "MPS/CIV": ["CIV.EXE"],
        "NC": ["NC.EXE", "NCMAIN.EXE"],
        "ONEBAT": ["A.EXE", "B.EXE", "LOADER.BAT"],
        "PLAYBAT": ["PLAY.BAT", "GAME.EXE"],
        "RECYCLED": ["INFO2"],
        "ROTT": ["ROTT.EXE"],
        "RUNTIME": ["DOS32A.EXE", "PMODEW.EXE", "CWSDPMI.EXE", "RTM.EXE", "DPMI16BI.EXE", "TANKS.EXE"],
        "SB16": ["DIAGNOSE.EXE", "SBCONFIG.EXE"],
        "SC2000": ["SC2000.EXE"],
        "SEVERAL": ["A.EXE", "B.EXE"],
        "SHARE": ["INSTALL.EXE", "PKUNZIP.EXE", "GAME.ZIP"],
        "SIERRA/KQ5": ["SIERRA.EXE", "INSTALL.EXE"],
        "SIERRA/SQ3": ["SQ3.EXE"],
        "TESSARIX": ["TESSARIX.COM", "MENU.BAT"],
        "UTILS": ["LIST.COM"],
        "WINDOWS": ["WIN.COM"],
        "WOLF3D": ["CONFIG.EXE", "SETSOUND.EXE", "WOLF3D.EXE"],
        "X>C:\\AUTOEXEC.BAT": ["X.EXE"],
        b"CAF\xe9": ["CAFE.EXE"],
        ".hidden": ["GO.EXE"],
    }
    for n in range(1, 131):
        folders[f"X{n:03}"] = [f"X{n:03}.EXE"]
    text = HEAD
    text += section("Batch", "BATCH", "call START.BAT")
    text += section("Candid", "CANDID", "call GO.BAT")
    text += section("Doom", "DOOM", "DOOM.EXE")
    text += section("Doom II", "DOOM_II", "doom2.exe")
    text += section("Keen4", "KEEN4", "KEEN4.EXE")
    text += section("Keen5", "KEEN5", PICK, "; call KEEN5.BAT", "; KEEN5.EXE")
    text += section("LBA", "LBA", "LBA.EXE")
    text += section("CIV", "MPS\\CIV", "CIV.EXE")
    text += section("Onebat", "ONEBAT", "call LOADER.BAT")
    text += section("Playbat", "PLAYBAT", "call PLAY.BAT")
    text += section("ROTT", "ROTT", "ROTT.EXE")
    text += section("Runtime", "RUNTIME", "TANKS.EXE")
    text += section("SC2000", "SC2000", "SC2000.EXE")
    text += section("Several", "SEVERAL", PICK, "; A.EXE", "; B.EXE")
    text += section("KQ5", "SIERRA\\KQ5", "SIERRA.EXE")
    text += section("SQ3", "SIERRA\\SQ3", "SQ3.EXE")
    text += section("Wolf3D", "WOLF3D", "WOLF3D.EXE")
    for n in range(1, 112):
        text += section(f"X{n:03}", f"X{n:03}", f"X{n:03}.EXE")
    said = {
        "tessarix-scan: left out .hidden: hidden folder",
        "tessarix-scan: left out +X[1];Y: not a DOS name (DOS does not allow '+' in names); --rename makes it X1Y",
        "tessarix-scan: left out BÄR: not a DOS name (not ASCII: DOS would show other characters and the name "
        "would not match); --rename makes it BAER",
        "tessarix-scan: left out CAF\udce9: not a DOS name (not ASCII: DOS would show other characters and the name "
        "would not match); --rename makes it CAF",
        "tessarix-scan: left out CON: not a DOS name (CON is the name of a DOS device); --rename makes it CON2",
        "tessarix-scan: left out DOS: a DOS or Windows system folder (--all takes it in)",
        "tessarix-scan: left out GAME>TESSARIX.INI: not a DOS name (COMMAND.COM reads '>' as a redirection); "
        "--rename makes it GAMETESS",
        "tessarix-scan: left out INSTONLY: not installed yet: only INSTALL.EXE, UNINST.EXE",
        "tessarix-scan: left out NC: a folder of utilities (--all takes it in)",
        "tessarix-scan: left out RECYCLED: a recycle or temporary folder (--all takes it in)",
        "tessarix-scan: left out SB16: a folder of sound, mouse or other drivers (--all takes it in)",
        "tessarix-scan: left out SHARE: not installed yet: only INSTALL.EXE, PKUNZIP.EXE",
        "tessarix-scan: left out TESSARIX: the menu's own folder (--all takes it in)",
        "tessarix-scan: left out UTILS: a folder of utilities (--all takes it in)",
        "tessarix-scan: left out WINDOWS: a DOS or Windows system folder (--all takes it in)",
        "tessarix-scan: left out X>C:\\AUTOEXEC.BAT: not a DOS name (COMMAND.COM reads '>' as a redirection); "
        "--rename makes it XCAUTOEX",
        "tessarix-scan: to check KEEN5: several programs (KEEN5.BAT, KEEN5.EXE): pick one in the catalogue",
        "tessarix-scan: to check SEVERAL: several programs (A.EXE, B.EXE): pick one in the catalogue",
    }
    said |= {f"tessarix-scan: left out X{n:03}: the menu holds 128 titles" for n in range(112, 131)}
    return folders, text, said


# Names that must never reach a command line, with the reason given and the name proposed.
REFUSED = [
    ("GAME>INI", "COMMAND.COM reads '>' as a redirection", "GAMEINI"),
    ("IN<PUT", "COMMAND.COM reads '<' as a redirection", "INPUT"),
    ("A|B", "COMMAND.COM reads '|' as a pipe", "AB7"),
    ("100%", "COMMAND.COM reads '%' in a batch file as the start of a variable", "100"),
    ("MY GAME", "COMMAND.COM reads a blank as the end of the name", "MYGAME"),
    ("A,B", "COMMAND.COM reads ',' as the end of the name", "AB3"),
    ("A;B", "COMMAND.COM reads ';' as the end of the name", "AB4"),
    ("A=B", "COMMAND.COM reads '=' as the end of the name", "AB5"),
    ("A&B", "'&' joins two commands in later DOS shells", "AB"),
    ("A^B", "'^' joins two commands in 4DOS", "AB6"),
    ("A+B", "DOS does not allow '+' in names", "AB2"),
    ("A[1]", "DOS does not allow '[' in names", "A1"),
    ('SAY"HI', "DOS does not allow '\"' in names", "SAYHI"),
    ("WHAT?", "DOS does not allow '?' in names", "WHAT"),
    ("STAR*", "DOS does not allow '*' in names", "STAR"),
    ("C:GAME", "DOS does not allow ':' in names", "CGAME"),
    ("BACK\\SL", "DOS does not allow '\\' in names", "BACKSL"),
    ("NUL", "NUL is the name of a DOS device", "NUL2"),
    ("lpt1", "LPT1 is the name of a DOS device", "LPT12"),
    ("AUX.DIR", "AUX is the name of a DOS device", "AUXDIR"),
    ("KINGSQUEST", "10 characters before the dot, DOS takes 8", "KINGSQUE"),
    ("KINGSQUEST5", "11 characters before the dot, DOS takes 8", "KINGSQU2"),
    ("GAME.DATA", "4 characters after the dot, DOS takes 3", "GAMEDATA"),
    ("A.B.C", "more than one dot", "ABC"),
    (".X", None, None),   # hidden, never proposed
    ("GAME.", "it ends in a dot", "GAME"),
    ("ÜBER", "not ASCII: DOS would show other characters and the name would not match", "UEBER"),
    ("TAB\tX", "COMMAND.COM reads a tab as the end of the name", "TABX"),
    ("Doom", "DOS sees the same name as another folder's in capitals", "DOOM2"),
]

# Readable names: the folder's name (or, after --rename, its long name) and the title.
TITLES = [
    ("UFO", "UFO"), ("LBA", "LBA"), ("ROTT", "ROTT"), ("SC2000", "SC2000"), ("KQ5", "KQ5"),
    ("KEEN4", "Keen4"), ("WOLF3D", "Wolf3D"), ("DOOM", "Doom"), ("SIMCITY", "Simcity"),
    ("ufo", "UFO"), ("doom", "Doom"), ("doom_ii", "Doom II"), ("DukeNuke", "DukeNuke"),
    ("Monkey Island 2", "Monkey Island 2"), ("the secret of monkey island", "The Secret Of Monkey Island"),
    ("BÄR", "Bär"), ("ÜBER ALLES", "Über Alles"), ("X-WING", "X-Wing"),
]


def refused_names(tool: str, work: Path) -> None:
    folders = {name: ["GO.EXE"] for name, _, _ in REFUSED}
    folders["DOOM"] = ["GO.EXE"]
    make_tree(work / "refused", folders)
    code, out, said = scan(tool, str(work / "refused"))
    want = {f"tessarix-scan: left out {name}: not a DOS name ({why}); --rename makes it {proposal}"
            for name, why, proposal in REFUSED if why}
    want.add("tessarix-scan: left out .X: hidden folder")
    if code != 0 or out != (HEAD + section("Doom", "DOOM", "GO.EXE")).encode():
        fail(f"refused names: exit {code}, {out!r}")
    check_command_lines("refused names", out)
    if said != want:
        fail(f"refused names: standard error\n  extra:   {sorted(said - want)}\n  missing: {sorted(want - said)}")

    # --rename: the plan first, then the folders get their proposed names and the titles keep the long ones.
    code, out, said = scan(tool, "--rename", str(work / "refused"))
    renamed = {p.name for p in (work / "refused").iterdir()}
    want_names = {proposal for _, why, proposal in REFUSED if why} | {"DOOM", ".X"}
    if code != 0 or renamed != want_names:
        fail(f"--rename: exit {code}, folders now {sorted(renamed ^ want_names)}")
    plan = {f"tessarix-scan: renaming {name} to {proposal}" for name, why, proposal in REFUSED if why}
    if plan - said:
        fail(f"--rename: plan missing {sorted(plan - said)}")
    check_command_lines("--rename", out)
    if b"[Monkey" in out or b"[My Game]" not in out or b"cd \\MYGAME\r\nGO.EXE" not in out:
        fail(f"--rename: titles {out.decode('utf-8', 'replace')[:400]!r}")
    # Renaming never goes over a name that exists: a second run finds nothing to rename.
    code, _, said = scan(tool, "--rename", str(work / "refused"))
    if code != 0 or any("renaming" in s for s in said):
        fail(f"--rename again: exit {code}, {sorted(said)}")


def readable_names(tool: str, work: Path) -> None:
    make_tree(work / "titles", {name: ["GO.EXE"] for name, _ in TITLES})
    code, out, _ = scan(tool, "--rename", str(work / "titles"))
    check_command_lines("readable names", out)
    titles = set(re.findall(r"^\[([^\]]*)\]", out.decode("utf-8"), re.M))
    want = {title for _, title in TITLES}
    if code != 0 or titles != want:
        fail(f"readable names: exit {code}\n  extra:   {sorted(titles - want)}\n  missing: {sorted(want - titles)}")


def writing(tool: str, work: Path, shim: str, want: bytes) -> None:
    games = str(work / "games")
    target = work / "TESSARIX.INI"
    code, out, _ = scan(tool, games, str(target))
    if code != 0 or out or target.read_bytes() != want:
        fail(f"into a file: exit {code}, standard output {len(out)} bytes")
    # Never over an existing file unless asked to; with --force the old one is kept as .BAK.
    target.write_bytes(b"[Mine]\r\nMINE.EXE\r\n")
    code, _, said = scan(tool, games, str(target))
    if code != 1 or target.read_bytes() != b"[Mine]\r\nMINE.EXE\r\n" or not any("--force" in s for s in said):
        fail(f"existing file: exit {code}, {said}")
    code, _, _ = scan(tool, "--force", games, str(target))
    backup = work / "TESSARIX.INI.BAK"
    if code != 0 or target.read_bytes() != want or backup.read_bytes() != b"[Mine]\r\nMINE.EXE\r\n":
        fail(f"--force: exit {code}")
    leftovers = sorted(p.name for p in work.iterdir() if p.name.startswith("TESSARIX.INI") and p.name not in
                       ("TESSARIX.INI", "TESSARIX.INI.BAK"))
    if leftovers:
        fail(f"--force: files left beside the catalogue: {leftovers}")

    # A disk that runs full after 1000 bytes, one that is full from the start, and one that
    # takes the new file but not the .BAK: the old file stays byte for byte, no temporary
    # file stays behind, and the tool says so.
    target.write_bytes(b"[Mine]\r\nMINE.EXE\r\n")
    for after in ("1000", "0", str(len(want) + 5)):
        env = dict(os.environ, LD_PRELOAD=shim, FULL_DISK_AFTER=after)
        code, _, said = scan(tool, "--force", games, str(target), env=env)
        stray = sorted(p.name for p in work.iterdir() if re.fullmatch(r"TESSARIX\.INI(\.BAK)?\.\w{6}", p.name))
        if code != 1 or target.read_bytes() != b"[Mine]\r\nMINE.EXE\r\n" or stray:
            fail(f"full disk after {after} bytes: exit {code}, file {target.read_bytes()[:40]!r}, left {stray}")
        if not any("cannot write" in s and "No space left" in s and "as it was" in s for s in said):
            fail(f"full disk after {after} bytes: standard error {sorted(said)}")
    # A rename that fails stops the run before anything is written.
    make_tree(work / "locked", {"My Game": ["GO.EXE"], "DOOM": ["DOOM.EXE"]})
    draft = work / "LOCKED.INI"
    env = dict(os.environ, LD_PRELOAD=shim, FAIL_RENAME="1")
    code, out, said = scan(tool, "--rename", str(work / "locked"), str(draft), env=env)
    if code != 1 or draft.exists() or not (work / "locked" / "My Game").is_dir() or \
            "tessarix-scan: cannot rename My Game: Permission denied" not in said:
        fail(f"failed rename: exit {code}, {sorted(said)}")
    # A full standard output is an error, not a success.
    with open("/dev/full", "wb") as full:
        code, _, said = scan(tool, games, stdout=full)
    if code != 1 or not any("standard output" in s for s in said):
        fail(f"full standard output: exit {code}, {sorted(said)}")


def conventions(tool: str) -> None:
    result = subprocess.run([tool, "--help"], capture_output=True)
    if result.returncode != 0 or not result.stdout.startswith(b"usage: tessarix-scan") or result.stderr:
        fail(f"--help: exit {result.returncode}")
    result = subprocess.run([tool, "--version"], capture_output=True)
    if result.returncode != 0 or not re.fullmatch(rb"tessarix-scan \S+\n", result.stdout):
        fail(f"--version: {result.stdout!r}")
    for args in (["--frobnicate", "x"], [], ["a", "b", "c"], ["--dos-path", "D:\\MY GAMES", "x"], ["--update"],
                 ["--update", "x.ini", "--force", "dir"]):
        result = subprocess.run([tool, *args], capture_output=True)
        if result.returncode != 2 or result.stdout or b"usage: tessarix-scan" not in result.stderr:
            fail(f"usage error {args}: exit {result.returncode}")


def main() -> int:
    tool, check, scenario_ini = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), Path(sys.argv[3])
    shim = os.path.abspath(sys.argv[4])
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
        check_command_lines("games", out)
        summary = check_loads(check, work, out, "games")
        if not summary.startswith("128 titles, 0 groups, 0 genres, 0 problems, no duplicate names"):
            fail(f"games: summary {summary!r}")
        if scenario_ini.read_bytes() != out:
            fail(f"the scenario's INI {scenario_ini} is not the scan of this games folder")

        # --all takes the system, utility and driver folders and the menu's own in.
        code, out_all, said = scan(tool, "--all", str(work / "games"))
        for title in (b"[DOS]", b"[Windows]", b"[NC]", b"[Utils]", b"[Tessarix]", b"[SB16]"):
            if title not in out_all:
                fail(f"--all: no {title!r}")
        check_command_lines("--all", out_all)

        # --dos-path: a drive line, and the folders below the given one.
        code, out_d, _ = scan(tool, "--dos-path", "d:\\games", str(work / "games"))
        if code != 0 or b"\r\n[KQ5]\r\nD:\r\ncd \\GAMES\\SIERRA\\KQ5\r\nSIERRA.EXE\r\n" not in out_d:
            fail(f"--dos-path: exit {code}")
        check_command_lines("--dos-path", out_d)
        deep = "D:\\" + "\\".join(["FOLDER%02d" % n for n in range(13)])
        code, out_d, said = scan(tool, "--dos-path", deep, str(work / "games"))
        if code != 0 or b"[Batch]" not in out_d or not any(
                "left out SIERRA/KQ5: the command line" in s and "longer than DOS's 127 bytes" in s for s in said):
            fail(f"--dos-path deep: exit {code}, {sorted(said)[:3]}")

        refused_names(tool, work)
        readable_names(tool, work)
        writing(tool, work, shim, want.encode("utf-8"))
        conventions(tool)

        # The menu's 32 KB: sections that would pass it stay out.
        long_names = [f"P{n:03}.EXE" for n in range(100)]
        make_tree(work / "big", {f"BIG{n:02}": long_names for n in range(1, 30)})
        code, out, said = scan(tool, str(work / "big"))
        kept = out.count(b"\r\n[")
        if code != 0 or len(out) > 32768 or len(out) + 1600 < 32768:
            fail(f"32 KB: exit {code}, {len(out)} bytes, {kept} sections")
        if {f"tessarix-scan: left out BIG{n:02}: the catalogue would pass the menu's 32 KB"
                for n in range(kept + 1, 30)} - said:
            fail(f"32 KB: standard error {sorted(said)[:6]}")
        check_command_lines("32 KB", out)
        check_loads(check, work, out, "big")

        # The menu's 8 KB for names: 117 names of 70 characters fit, the 118th does not.
        make_tree(work / "names", {f"N{n:03}" + "x" * 70: ["GO.EXE"] for n in range(1, 129)})
        code, out, said = scan(tool, "--rename", str(work / "names"))
        if code != 0 or out.count(b"\r\n[") != 117:
            fail(f"8 KB of names: exit {code}, {out.count(b'[')} sections")
        if len({s for s in said if s.endswith("the names would pass the menu's 8 KB for names")}) != 11:
            fail(f"8 KB of names: standard error {sorted(said)[:3]}")
        check_command_lines("8 KB of names", out)
        check_loads(check, work, out, "names")

        code, _, said = scan(tool, str(work / "no such folder"))
        if code != 1 or not any("cannot read" in s for s in said):
            fail(f"missing folder: exit {code}")

    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
