#!/usr/bin/env python3
"""The release as a DOS user meets it: TESSARIX.ZIP's names and line ends, then the ZIP unpacked into an
empty folder and MENU.BAT started at DOSBox's prompt with scripted keys.

The loop check: MENU is typed at the prompt; Space marks the first title (the INI on disk changes in that
title's marks only); Enter starts a title whose commands change to another drive, write a marker file there
and end; the next screen is the menu again; F10 leaves the loop at the prompt of the menu's own folder.
"""

from __future__ import annotations

import argparse
import re
import shutil
import sys
import tempfile
import zipfile
from pathlib import Path

import dos_session as dos

EXPECTED_NAMES = ["TESSARIX.COM", "MENU.BAT", "BEISPIEL.INI", "LIESMICH.TXT", "LIZENZ.TXT", "APPINFO/",
                  "APPINFO/TESSARIX.LSM"]
# How each text file must decode; a stray UTF-8 sequence in a code page 437 file shows up as
# box-drawing garbage on a DOS screen, so those must not decode as UTF-8 beyond ASCII.
TEXT_FILES = {"MENU.BAT": "ascii", "BEISPIEL.INI": "utf-8", "LIESMICH.TXT": "cp437", "LIZENZ.TXT": "cp437",
              "APPINFO/TESSARIX.LSM": "ascii"}
LSM_FIELDS = ["Begin3", "Title", "Version", "Entered-date", "Description", "Keywords", "Author",
              "Maintained-by", "Platforms", "Copying-policy", "End"]
DOS_NAME = re.compile(r"^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$")

# The test's own catalogue: the second title leaves for drive D:, writes its marker there and ends in D:\.
CATALOGUE = (
    "; Katalog des Release-Tests\r\n"
    "[Erster Titel;Test]\r\n"
    "echo eins\r\n"
    "[Marker schreiben;Test]\r\n"
    "D:\r\n"
    "cd \\SPIEL\r\n"
    "echo gestartet > MARKER.TXT\r\n"
    "cd \\\r\n"
    "[Dritter Titel;Test]!!\r\n"
    "echo drei\r\n").encode("utf-8")
MARKED_CATALOGUE = CATALOGUE.replace(b"[Erster Titel;Test]\r\n", b"[Erster Titel;Test]!\r\n")


def zip_problems(zip_path: Path, program: Path, source: Path) -> list[str]:
    problems = []
    with zipfile.ZipFile(zip_path) as archive:
        names = archive.namelist()
        if names != EXPECTED_NAMES:
            problems.append(f"ZIP holds {names}, expected {EXPECTED_NAMES}")
        for name in names:
            if not all(DOS_NAME.match(part) for part in name.rstrip("/").split("/")):
                problems.append(f"{name}: not an 8.3 upper-case name")
        if "TESSARIX.INI" in names:
            problems.append("TESSARIX.INI in the ZIP would overwrite a user's catalogue")
        for name, encoding in TEXT_FILES.items():
            if name not in names:
                continue
            data = archive.read(name)
            if data.replace(b"\r\n", b"").count(b"\n") or data.replace(b"\r\n", b"").count(b"\r"):
                problems.append(f"{name}: a line end that is not CR LF")
            if not data.endswith(b"\r\n"):
                problems.append(f"{name}: the last line has no CR LF")
            if data.startswith(b"\xef\xbb\xbf"):
                problems.append(f"{name}: starts with a byte order mark")
            try:
                data.decode(encoding)
            except UnicodeDecodeError as error:
                problems.append(f"{name}: not {encoding} at byte {error.start}")
            if encoding == "cp437" and any(b >= 0x80 for b in data):
                try:
                    data.decode("utf-8")
                    problems.append(f"{name}: holds UTF-8, not code page 437")
                except UnicodeDecodeError:
                    pass
        if "LIZENZ.TXT" in names:
            licence = archive.read("LIZENZ.TXT").decode("cp437").replace("\r\n", "\n")
            original = (source / "LICENSE").read_text(encoding="utf-8")
            if original not in licence:
                problems.append("LIZENZ.TXT does not hold the text of LICENSE")
            if "Lizenz" not in licence.split("MIT License")[0] or "unverbindlich" not in licence:
                problems.append("LIZENZ.TXT: no German note marked as non-binding above the licence")
        if "APPINFO/TESSARIX.LSM" in names:
            lsm = archive.read("APPINFO/TESSARIX.LSM").decode("ascii").splitlines()
            fields = [line.split(":")[0] for line in lsm if line and not line[0].isspace()]
            if fields != LSM_FIELDS:
                problems.append(f"TESSARIX.LSM has the fields {fields}, expected {LSM_FIELDS}")
        if "TESSARIX.COM" in names and archive.read("TESSARIX.COM") != program.read_bytes():
            problems.append("TESSARIX.COM in the ZIP is not the one just built")
        if "BEISPIEL.INI" in names:
            example = (source / "examples" / "TESSARIX.INI").read_bytes().replace(b"\r\n", b"\n")
            if archive.read("BEISPIEL.INI").replace(b"\r\n", b"\n") != example:
                problems.append("BEISPIEL.INI differs from examples/TESSARIX.INI beyond its line ends")
        if len({info.date_time for info in archive.infolist()}) != 1:
            problems.append("the entries do not share one date")

    # Packing the same sources again must give the same bytes.
    with tempfile.TemporaryDirectory() as scratch:
        sys.path.insert(0, str(source / "tools"))
        import make_dist
        again = Path(scratch) / "AGAIN.ZIP"
        make_dist.build(program, source, again)
        if again.read_bytes() != zip_path.read_bytes():
            problems.append("packing the same sources again gave a different ZIP")
    return problems


# MENU.BAT unpacked into another folder, started by its full path from C:\\<start>. "line" replaces the
# one line to edit; "shows" is what the screen holds right after the typed start; "then" what it holds
# after the next key (Esc: the menu's own exit to DOS). No TESSARIX.INI is put there: MENU.BAT copies the example.
ELSEWHERE_CASES = [
    {"start": "START1", "folder": "MENUE", "line": "set TXHOME=D: \\MENUE",
     "shows": "[ DOS GAMES COLLECTION ]", "then": "D:\\MENUE>", "copies_example": True},
    # A mistyped line: a plain message and the prompt, not a loop that never ends.
    {"start": "START2", "folder": "FALSCH", "line": "set TXHOME=D: \\FEHLT",
     "shows": "TESSARIX.COM fehlt in D:\\FEHLT.", "then": "C:\\START2>", "copies_example": False},
]
LINE_TO_EDIT = "set TXHOME=C: \\TESSARIX"


def elsewhere_keys(case: dict) -> tuple[list[int], list[int]]:
    """The keys up to the start of MENU.BAT, and those after it (Esc, back to C:, EXIT)."""
    start = dos.typed(f"D:\\{case['folder']}\\MENU\r")
    return start, [dos.KEY_ESC] + dos.typed("C:\rEXIT\r")


def prepare_elsewhere(case: dict, zip_path: Path, drive_c: Path, drive_d: Path) -> list[str]:
    folder = drive_d / case["folder"]
    folder.mkdir()
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(folder)
    menu = (folder / "MENU.BAT").read_bytes()
    assert menu.count(LINE_TO_EDIT.encode() + b"\r\n") == 1, "MENU.BAT's line to edit is not as documented"
    (folder / "MENU.BAT").write_bytes(menu.replace(LINE_TO_EDIT.encode(), case["line"].encode()))
    (drive_c / case["start"]).mkdir()
    start, after = elsewhere_keys(case)
    (drive_c / case["start"] / "KEYS.TXT").write_bytes(dos.keys_file(start + after))
    return [f"cd \\{case['start']}", "C:\\DRIVER.COM Z:\\COMMAND.COM"]


def elsewhere_problems(case: dict, drive_c: Path, drive_d: Path) -> list[str]:
    where = drive_c / case["start"]
    start, after = elsewhere_keys(case)
    screens = dos.dumps(where)
    name = f"MENU.BAT in D:\\{case['folder']} with {case['line']!r}"
    if len(screens) != len(start) + len(after) + 1:
        return [f"{name}: {len(screens)} screen dumps, expected {len(start) + len(after) + 1}"]
    problems = []
    for index, text in ((len(start), case["shows"]), (len(start) + 1, case["then"])):
        if not dos.shows(screens[index], text):
            problems.append(f"{name}: dump {index} should show {text!r}:\n" + dos.render(screens[index]))
    folder = drive_d / case["folder"]
    copied = (folder / "TESSARIX.INI").is_file()
    if copied != case["copies_example"] or (copied and (folder / "TESSARIX.INI").read_bytes()
                                              != (folder / "BEISPIEL.INI").read_bytes()):
        problems.append(f"{name}: TESSARIX.INI should {'' if case['copies_example'] else 'not '}"
                        "be a copy of BEISPIEL.INI")
    return problems


def loop_problems(zip_path: Path, driver: Path, dosbox: str, work: Path) -> list[str]:
    if work.exists():
        shutil.rmtree(work)
    drive_c, drive_d = work / "c", work / "d"
    home = drive_c / "TESSARIX"
    home.mkdir(parents=True)
    (drive_d / "SPIEL").mkdir(parents=True)
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(home)
    shutil.copyfile(driver, drive_c / "DRIVER.COM")
    (home / "TESSARIX.INI").write_bytes(CATALOGUE)
    start_keys = dos.typed("MENU\r")
    menu_keys = [dos.KEY_SPACE, dos.KEY_DOWN, dos.KEY_ENTER, dos.KEY_F10]
    end_keys = dos.typed("EXIT\r")
    (home / "KEYS.TXT").write_bytes(dos.keys_file(start_keys + menu_keys + end_keys))

    autoexec = ["c:", "cd \\TESSARIX", "C:\\DRIVER.COM Z:\\COMMAND.COM"]
    for case in ELSEWHERE_CASES:
        autoexec += prepare_elsewhere(case, zip_path, drive_c, drive_d)
    report = dos.boot(work, {"C": drive_c, "D": drive_d}, autoexec, dosbox)
    if report.timed_out:
        return [f"DOSBox timed out:\n{report.output_tail}"]
    problems = []
    for case in ELSEWHERE_CASES:
        problems += elsewhere_problems(case, drive_c, drive_d)
    result = dos.read_result(home)
    all_keys = len(start_keys) + len(menu_keys) + len(end_keys)
    if result is None:
        error = home / "DRIVER.ERR"
        return [f"no RESULT.TXT in C:\\TESSARIX ({error.read_text() if error.exists() else 'no DRIVER.ERR'})"]
    if result[1:] != (all_keys, "OK"):
        problems.append(f"{result[1]} key waits served ({result[2]}), expected all {all_keys} keys")

    if (home / "TESSARIX.INI").read_bytes() != MARKED_CATALOGUE:
        problems.append("the INI on disk is not the start INI with one mark more on the first title:\n"
                        + (home / "TESSARIX.INI").read_bytes().decode("utf-8", "replace"))
    marker = drive_d / "SPIEL" / "MARKER.TXT"
    if not marker.is_file() or not marker.read_bytes().startswith(b"gestartet"):
        problems.append("the started title's marker file D:\\SPIEL\\MARKER.TXT is missing")

    screens = dos.dumps(home)
    first_menu = len(start_keys)
    after_launch = first_menu + 3   # Space, Down, Enter: the next key wait is the restarted menu's
    at_prompt = after_launch + 1    # after F10
    if len(screens) != all_keys + 1:
        return problems + [f"{len(screens)} screen dumps, expected {all_keys + 1}"]
    expectations = [
        (first_menu, "[ DOS GAMES COLLECTION ]", True, "the menu after typing MENU"),
        (first_menu + 1, "Erster Titel", True, "the menu after Space"),
        (after_launch, "[ DOS GAMES COLLECTION ]", True, "the menu again after the title ended"),
        (after_launch, "Marker schreiben", True, "the menu again after the title ended"),
        (at_prompt, "[ DOS GAMES COLLECTION ]", False, "the DOS prompt after F10"),
        (at_prompt, "C:\\TESSARIX>", True, "the prompt of the menu's folder after F10"),
    ]
    for index, text, wanted, what in expectations:
        if dos.shows(screens[index], text) != wanted:
            problems.append(f"dump {index} should be {what} ({'with' if wanted else 'without'} {text!r}):\n"
                            + dos.render(screens[index]))
    return problems


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zip", required=True, type=Path)
    parser.add_argument("--program", required=True, type=Path, help="the TESSARIX.COM the ZIP was made from")
    parser.add_argument("--source", required=True, type=Path, help="the repository's top folder")
    parser.add_argument("--driver", type=Path, help="DRIVER.COM; without it only the ZIP is checked")
    parser.add_argument("--dosbox", default="dosbox")
    parser.add_argument("--work", required=True, type=Path, help="folder for the DOSBox run (replaced)")
    args = parser.parse_args(argv)

    problems = zip_problems(args.zip, args.program, args.source)
    print(f"ZIP: {'ok' if not problems else f'{len(problems)} problems'}")
    if args.driver:
        loop = loop_problems(args.zip, args.driver, args.dosbox, args.work)
        print(f"MENU.BAT in DOSBox: {'ok' if not loop else f'{len(loop)} problems'}")
        problems += loop
    for problem in problems:
        print("FAIL " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
