#!/usr/bin/env python3
"""tessarix-scan --update: a catalogue drafted, then edited by hand (genres, marks, a group,
comments, an edited command line, a title that changes folder in two steps), then the games
folder gains two games and loses one. The update appends exactly the two new sections, keeps
every byte before them, keeps the old file as .BAK, names the section whose folder is gone
with its line, and a second update changes nothing.

usage: test_tessarix_scan_update.py TESSARIX_SCAN TESSARIX_CHECK
"""
from __future__ import annotations

import os
import subprocess
import sys
import tempfile
from pathlib import Path

failures: list[str] = []


def fail(what: str) -> None:
    failures.append(what)
    print("FAIL:", what)


def make_games(root: Path, folders: dict[str, list[str]]) -> None:
    for folder, files in folders.items():
        (root / folder).mkdir(parents=True, exist_ok=True)
        for name in files:
            (root / folder / name).write_bytes(b"")


def run(tool: str, *args: str) -> tuple[int, str, list[str]]:
    result = subprocess.run([tool, *args], capture_output=True)
    return result.returncode, result.stdout.decode(), result.stderr.decode().splitlines()


def sections(text: bytes) -> list[str]:
    return [line[1:line.index("]")] for line in text.decode().split("\r\n") if line.startswith("[")]


def main() -> int:
    tool, check = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as temp:
        work = Path(temp)
        games, ini = work / "games", work / "TESSARIX.INI"
        make_games(games, {"ALPHA": ["ALPHA.EXE"], "BETA": ["BETA.EXE"], "GAMMA": ["GAMMA.EXE"],
                           "SIERRA/KQ5": ["SIERRA.EXE"], "SIERRA/SQ3": ["SQ3.EXE"]})
        code, _, _ = run(tool, str(games), str(ini))
        if code != 0:
            fail(f"draft: exit {code}")

        # Edits by hand, the kind people make.
        text = ini.read_bytes()
        text = text.replace(b"[Alpha]", b"[Alpha;Action]!!")
        text = text.replace(b"GAMMA.EXE", b"; the sound card needs this\r\nGAMMA.EXE /nosound")
        text = text.replace(b"\r\n[KQ5]\r\ncd \\SIERRA\\KQ5\r\n", b"\r\n[+Sierra]\r\n[King's Quest V]\r\ncd \\SIERRA\r\ncd KQ5\r\n")
        text += b"[-]\r\n\r\n[Gamma again]\r\nC:\r\ncd \\gamma\r\nGAMMA\r\n"
        ini.write_bytes(text)
        before = ini.read_bytes()

        # Two new games, one gone.
        make_games(games, {"DELTA": ["DELTA.EXE"], "MPS/CIV": ["CIV.EXE"]})
        (games / "BETA" / "BETA.EXE").unlink()
        (games / "BETA").rmdir()
        beta_line = before.split(b"\r\n").index(b"cd \\BETA") + 1

        code, _, said = run(tool, str(games), "--update", str(ini))
        after = ini.read_bytes()
        if code != 0 or not after.startswith(before):
            fail(f"update: exit {code}; the old bytes are {'' if after.startswith(before) else 'not '}kept")
        if sections(after[len(before):]) != ["Delta", "CIV"]:
            fail(f"update: appended {sections(after[len(before):])}, {said}")
        if (work / "TESSARIX.INI.BAK").read_bytes() != before:
            fail("update: the old file is not kept as .BAK")
        if not any(f"TESSARIX.INI:{beta_line}: the folder \\BETA is no longer in" in line for line in said):
            fail(f"update: the gone folder not named with line {beta_line}: {said}")
        result = subprocess.run([check, str(ini)], capture_output=True)
        if result.returncode != 0:
            fail(f"update: tessarix-check exit {result.returncode}: {result.stdout.decode()}")

        # The second run changes nothing, not even the file's time or the .BAK.
        stamp = ini.stat().st_mtime_ns
        code, _, said = run(tool, str(games), "--update", str(ini))
        if code != 0 or ini.read_bytes() != after or ini.stat().st_mtime_ns != stamp:
            fail(f"second update: exit {code}, file changed")
        if (work / "TESSARIX.INI.BAK").read_bytes() != before or not any("left as it is" in s for s in said):
            fail(f"second update: {said}")

        # A catalogue without a final line end gets one before the new sections, nothing else.
        cut = work / "CUT.INI"
        cut.write_bytes(b"[Alpha]\r\ncd \\ALPHA\r\nALPHA.EXE")
        code, _, _ = run(tool, str(games), "--update", str(cut))
        if code != 0 or not cut.read_bytes().startswith(b"[Alpha]\r\ncd \\ALPHA\r\nALPHA.EXE\r\n\r\n[Delta]\r\n"):
            fail(f"no final line end: exit {code}, {cut.read_bytes()[:60]!r}")

        # An old editor's Ctrl-Z at the end stays the end: the sections go before it, where
        # TYPE and EDIT still see them.
        ctrl_z = work / "CTRLZ.INI"
        ctrl_z.write_bytes(b"[Alpha]\r\ncd \\ALPHA\r\nALPHA.EXE\r\n\x1a")
        code, _, _ = run(tool, str(games), "--update", str(ctrl_z))
        updated = ctrl_z.read_bytes()
        if code != 0 or not updated.startswith(b"[Alpha]\r\ncd \\ALPHA\r\nALPHA.EXE\r\n\r\n[Delta]\r\n") \
                or b"\x1a" in updated:
            fail(f"Ctrl-Z at the end: exit {code}, {updated[:60]!r}")

        # The catalogue and its .BAK keep the permissions the old file had.
        private = work / "PRIVATE.INI"
        private.write_bytes(b"[Alpha]\r\ncd \\ALPHA\r\nALPHA.EXE\r\n")
        private.chmod(0o600)
        code, _, _ = run(tool, str(games), "--update", str(private))
        modes = [oct(path.stat().st_mode & 0o777) for path in (private, work / "PRIVATE.INI.BAK")]
        if code != 0 or modes != ["0o600", "0o600"]:
            fail(f"permissions after an update: exit {code}, {modes}")

        # With --dos-path the titles change drive, and an update on the same path adds nothing.
        on_d = work / "D.INI"
        run(tool, "--dos-path", "D:\\GAMES", str(games), str(on_d))
        drafted = on_d.read_bytes()
        code, _, _ = run(tool, "--dos-path", "D:\\GAMES", str(games), "--update", str(on_d))
        if code != 0 or on_d.read_bytes() != drafted or b"[Delta]\r\nD:\r\ncd \\GAMES\\DELTA\r\n" not in drafted:
            fail(f"--dos-path update: exit {code}")

        code, _, said = run(tool, str(games), "--update", str(work / "NONE.INI"))
        if code != 1 or not any("cannot read" in s for s in said) or (work / "NONE.INI").exists():
            fail(f"update of a missing file: exit {code}")

    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
