#!/usr/bin/env python3
"""The release as a DOS user meets it: TESSARIX.ZIP's names and line ends, then the ZIP unpacked into an
empty folder and MENU.BAT started at DOSBox's prompt with scripted keys.

The loop check: MENU is typed at the prompt; Space marks the first title (the INI on disk changes in that
title's marks only); Enter starts a title whose commands change to another drive, write a marker file there
and end; the next screen is the menu again; F10 leaves the loop at the prompt of the menu's own folder.
The same ZIP unpacked into a second folder on D: runs as it is, with a game on C:. Started from a wrong folder,
MENU.BAT prints one sentence and the prompt returns, in a boot that must end within a few seconds.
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

EXPECTED_NAMES = ["TESSARIX.COM", "HIER.COM", "MENU.BAT", "BEISPIEL.INI", "LIESMICH.TXT", "LIZENZ.TXT", "APPINFO/",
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


# MENU.BAT has nothing to edit: it finds its own folder wherever it is unpacked, and started anywhere else
# it says how to start it and ends. Each session runs DOSBox's shell under DRIVER.COM in C:\\<start>; each
# step types its keys, and the screen at the next key wait must show every text of the step.
WRONG_FOLDER = "Bitte zuerst ins Verzeichnis von Tessarix wechseln und dort MENU eingeben."
MENU_TITLE = "[ DOS GAMES COLLECTION ]"
# The second folder's catalogue: its title leaves for drive C:, writes its marker there and ends in C:\\.
CATALOGUE_ON_D = (
    "[Spiel auf C;Test]\r\n"
    "C:\r\n"
    "cd \\SPIEL\r\n"
    "echo gestartet > MARKER.TXT\r\n"
    "cd \\\r\n").encode("utf-8")
SECOND_FOLDER = {
    "start": "START1", "what": "unpacked into D:\\MENUE, no edit", "unpack": "MENUE",
    "catalogue": CATALOGUE_ON_D, "marker": ("c", "SPIEL/MARKER.TXT"),
    "steps": [(dos.typed("D:\rCD \\MENUE\rMENU\r"), [MENU_TITLE, "Spiel auf C"]),
              ([dos.KEY_ENTER], [MENU_TITLE, "Spiel auf C"]),   # the game on C: ended, the menu is back
              ([dos.KEY_F10], ["D:\\MENUE>"]),
              (dos.typed("C:\rEXIT\r"), [])]}
# Started from a wrong folder: the sentence and the prompt, in a boot of its own that must end within a few
# seconds, so that a MENU.BAT that calls itself for ever fails the test instead of hanging it.
WRONG_FOLDER_SESSIONS = [
    {"start": "START2", "what": "typed with its full path from another folder", "unpack": "MENUE2",
     "copies_example": True,
     "steps": [(dos.typed("D:\\MENUE2\\MENU\r"), [WRONG_FOLDER, "C:\\START2>"]),
               (dos.typed("D:\rCD \\MENUE2\rMENU\r"), [MENU_TITLE]),
               ([dos.KEY_ESC], ["D:\\MENUE2>"]),
               (dos.typed("C:\rEXIT\r"), [])]},
    {"start": "START3", "what": "copied alone into another folder", "menu_only": True,
     "steps": [(dos.typed("MENU\r"), [WRONG_FOLDER, "C:\\START3>"]),
               (dos.typed("EXIT\r"), [])]},
]
WRONG_FOLDER_SECONDS = 10


def prepare_session(session: dict, zip_path: Path, drive_c: Path, drive_d: Path) -> list[str]:
    """Unpacks the ZIP for the session and writes its keys; gives the autoexec lines that run it."""
    start = drive_c / session["start"]
    start.mkdir()
    with zipfile.ZipFile(zip_path) as archive:
        if session.get("unpack"):
            folder = drive_d / session["unpack"]
            folder.mkdir()
            archive.extractall(folder)
            if session.get("catalogue"):
                (folder / "TESSARIX.INI").write_bytes(session["catalogue"])
        if session.get("menu_only"):
            (start / "MENU.BAT").write_bytes(archive.read("MENU.BAT"))
    keys = [key for typed_keys, _ in session["steps"] for key in typed_keys]
    (start / "KEYS.TXT").write_bytes(dos.keys_file(keys))
    return ["c:", f"cd \\{session['start']}", "C:\\DRIVER.COM Z:\\COMMAND.COM"]


def session_problems(session: dict, drives: dict[str, Path]) -> list[str]:
    name = f"MENU.BAT {session['what']}"
    where = drives["c"] / session["start"]
    screens = dos.dumps(where)
    key_count = sum(len(keys) for keys, _ in session["steps"])
    if len(screens) != key_count + 1:
        return [f"{name}: {len(screens)} screen dumps, expected {key_count + 1}"]
    problems = []
    index = 0
    for keys, texts in session["steps"]:
        index += len(keys)
        for text in texts:
            if not dos.shows(screens[index], text):
                problems.append(f"{name}: dump {index} should show {text!r}:\n" + dos.render(screens[index]))
    if dos.read_result(where) != (0, key_count, "OK"):
        problems.append(f"{name}: RESULT.TXT {dos.read_result(where)}, expected all {key_count} keys served")
    if "marker" in session:
        drive, path = session["marker"]
        marker = drives[drive] / path
        if not marker.is_file() or not marker.read_bytes().startswith(b"gestartet"):
            problems.append(f"{name}: the started title's marker file {drive.upper()}:\\{path} is missing")
    if session.get("copies_example"):
        folder = drives["d"] / session["unpack"]
        ini = folder / "TESSARIX.INI"
        if not ini.is_file() or ini.read_bytes() != (folder / "BEISPIEL.INI").read_bytes():
            problems.append(f"{name}: TESSARIX.INI should be a copy of BEISPIEL.INI")
    for folder in [where] + ([drives["d"] / session["unpack"]] if session.get("unpack") else []):
        if any(entry.name.upper() == "_HIER.BAT" for entry in folder.iterdir()):
            problems.append(f"{name}: _HIER.BAT was left in {folder.name}")
    return problems


def wrong_folder_problems(zip_path: Path, driver: Path, dosbox: str, work: Path) -> list[str]:
    drives = {"c": work / "c", "d": work / "d"}
    for folder in drives.values():
        folder.mkdir(parents=True)
    shutil.copyfile(driver, drives["c"] / "DRIVER.COM")
    autoexec = []
    for session in WRONG_FOLDER_SESSIONS:
        autoexec += prepare_session(session, zip_path, drives["c"], drives["d"])
    report = dos.boot(work, {"C": drives["c"], "D": drives["d"]}, autoexec, dosbox, timeout=WRONG_FOLDER_SECONDS)
    if report.timed_out:
        return [f"MENU.BAT started from a wrong folder: DOSBox still ran after {WRONG_FOLDER_SECONDS} s:\n"
                f"{report.output_tail}"]
    return [problem for session in WRONG_FOLDER_SESSIONS for problem in session_problems(session, drives)]


def loop_problems(zip_path: Path, driver: Path, dosbox: str, work: Path) -> list[str]:
    if work.exists():
        shutil.rmtree(work)
    drive_c, drive_d = work / "c", work / "d"
    home = drive_c / "TESSARIX"
    home.mkdir(parents=True)
    (drive_d / "SPIEL").mkdir(parents=True)
    (drive_c / "SPIEL").mkdir()
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(home)
    shutil.copyfile(driver, drive_c / "DRIVER.COM")
    (home / "TESSARIX.INI").write_bytes(CATALOGUE)
    start_keys = dos.typed("MENU\r")
    menu_keys = [dos.KEY_SPACE, dos.KEY_DOWN, dos.KEY_ENTER, dos.KEY_F10]
    end_keys = dos.typed("EXIT\r")
    (home / "KEYS.TXT").write_bytes(dos.keys_file(start_keys + menu_keys + end_keys))

    autoexec = ["c:", "cd \\TESSARIX", "C:\\DRIVER.COM Z:\\COMMAND.COM"]
    autoexec += prepare_session(SECOND_FOLDER, zip_path, drive_c, drive_d)
    report = dos.boot(work, {"C": drive_c, "D": drive_d}, autoexec, dosbox)
    if report.timed_out:
        return [f"DOSBox timed out:\n{report.output_tail}"]
    problems = session_problems(SECOND_FOLDER, {"c": drive_c, "d": drive_d})
    problems += wrong_folder_problems(zip_path, driver, dosbox, work / "wrong-folder")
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
