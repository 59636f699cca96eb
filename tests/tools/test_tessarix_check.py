#!/usr/bin/env python3
"""tessarix-check against the scenario fixtures: for every scenario whose expect.txt says what
TESSARIX.LOG holds after loading its INI (and that injects no DOS failure), the check prints
exactly that log's lines as FILE:LINE: message (problems of the whole file under line 1), then
its summary, and gives the exit code the menu's indicator implies. Duplicate names come with
the line of each occurrence; standard input, usage errors and unreadable files have their own
conventions. The logs are read here on their own terms (python's strict UTF-8
decoder, the label format of the log), not through the program's code.

usage: test_tessarix_check.py TESSARIX_CHECK SCENARIOS_DIR EXAMPLE_INI
"""
from __future__ import annotations

import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

LOG_HEADER = b"TESSARIX.INI - DIAGNOSE\r\n\r\n"
NO_TITLES_SCREEN = "screen TESSARIX.INI enthält keine Titel!"
DUPLICATE = re.compile(r"^.*:\d+: the same name as the (title|group)s? on lines? [\d, ]+$")
SUMMARY = re.compile(r"^(\d+) titles?, (\d+) groups?, (\d+) genres?, (\d+) problems?, (no )?duplicate names$")

failures: list[str] = []


def fail(what: str) -> None:
    failures.append(what)
    print("FAIL:", what)


def expected_lines(log: bytes, path: str) -> list[str]:
    """The log's diagnostics in the editors' form; the log must be UTF-8 with CR LF lines."""
    if not log.startswith(LOG_HEADER) or not log.endswith(b"\r\n"):
        raise ValueError("not a log as the loader writes it")
    lines = []
    for raw in log[len(LOG_HEADER):].split(b"\r\n")[:-1]:
        text = raw.decode("utf-8", errors="strict").lstrip(" ")
        label, message = text.split(": ", 1)
        if label == "Datei":
            lines.append(f"{path}:1: {message}")
        else:
            number = re.fullmatch(r"Zeile (\d+)", label)
            if not number:
                raise ValueError(f"unknown label {label!r}")
            lines.append(f"{path}:{number.group(1)}: {message}")
    return lines


def run_check(check: str, args: list[str], cwd: str | None = None) -> tuple[int, list[str], str]:
    result = subprocess.run([check, *args], cwd=cwd, capture_output=True)
    return result.returncode, result.stdout.decode("utf-8", errors="strict").splitlines(), result.stderr.decode()


def check_output(name: str, code: int, out: list[str], want: list[str], want_code: set[int]) -> re.Match | None:
    if not out:
        fail(f"{name}: no output")
        return None
    body, summary = [line for line in out[:-1] if not DUPLICATE.match(line)], SUMMARY.match(out[-1])
    if body != want:
        fail(f"{name}: lines differ\n  got:  {body}\n  want: {want}")
    if not summary:
        fail(f"{name}: summary line {out[-1]!r}")
        return None
    if int(summary.group(4)) != len(want):
        fail(f"{name}: summary counts {summary.group(4)} problems for {len(want)} lines")
    if code not in want_code:
        fail(f"{name}: exit code {code}, want {sorted(want_code)}")
    return summary


def scenario_fixtures(scenarios: Path):
    """(name, ini, expected log bytes or b'', no titles) for every scenario that states its log."""
    for folder in sorted(p for p in scenarios.iterdir() if p.is_dir()):
        start = folder / "in"
        if not (start / "TESSARIX.INI").exists() or (start / "FAULTS.TXT").exists() or (start / "TESSARIX.TMP").exists():
            continue
        checks = [line.rstrip("\r\n") for line in (folder / "expect.txt").read_text("utf-8").splitlines()]
        log = None
        for line in checks:
            words = line.split()
            if words[:2] == ["equals", "TESSARIX.LOG"]:
                log = (folder / "expect" / words[2]).read_bytes()
            elif words == ["nofile", "TESSARIX.LOG"]:
                log = b""
        if log is not None:
            yield folder.name, start / "TESSARIX.INI", log, NO_TITLES_SCREEN in checks


def main() -> int:
    check, scenarios, example = os.path.abspath(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]

    count = 0
    for name, ini, log, no_titles in scenario_fixtures(scenarios):
        count += 1
        want = expected_lines(log, str(ini)) if log else []
        if no_titles:
            want.append(f"{ini}:1: no titles, the menu would not start")
        code, out, err = run_check(check, [str(ini)])
        check_output(name, code, out, want, {1} if want else {0, 2})
    if count < 30:
        fail(f"only {count} scenario fixtures state their log")

    # The example catalogue is clean.
    code, out, _ = run_check(check, [example])
    summary = check_output("example", code, out, [], {0})
    if summary and summary.group(5) is None:
        fail("example: duplicate names reported")

    with tempfile.TemporaryDirectory() as work:
        # Without FILE it checks TESSARIX.INI of the current folder and writes nothing there,
        # not even where the menu would delete a stale log.
        shutil.copy(example, os.path.join(work, "TESSARIX.INI"))
        Path(work, "TESSARIX.LOG").write_bytes(b"old log\r\n")
        before = {p.name: p.read_bytes() for p in Path(work).iterdir()}
        code, out, _ = run_check(check, [], cwd=work)
        check_output("default file", code, out, [], {0})
        if {p.name: p.read_bytes() for p in Path(work).iterdir()} != before:
            fail("default file: the folder changed")

        # Duplicate names alone give 2; with a problem besides, 1. Each occurrence is named
        # with its own line and the others'.
        cases = [
            ("duplicates only", b"[Doom]\r\nDOOM.EXE\r\n[+G]\r\n[Doom]\r\nDOOM2.EXE\r\n[-]\r\n", [], {2},
             ["1: the same name as the title on line 4", "4: the same name as the title on line 1"]),
            ("group and title alike", b"[+Doom]\r\n[Doom]\r\nDOOM.EXE\r\n[-]\r\n", [], {0}, []),
            ("duplicates and a problem", b"[Doom]\r\nDOOM.EXE\r\n[Doom]!!!!\r\n[Doom]\r\n",
             ["3: Mehr als 3 Marker-Zeichen - Zeile verworfen"], {1},
             ["1: the same name as the title on line 4", "4: the same name as the title on line 1"]),
            ("three titles, two groups", b"[+G]\r\n[A]\r\nA\r\n[-]\r\n[+G]\r\n[A]\r\nA\r\n[-]\r\n[A]\r\nA\r\n", [], {2},
             ["1: the same name as the group on line 5", "2: the same name as the titles on lines 6, 9",
              "5: the same name as the group on line 1", "6: the same name as the titles on lines 2, 9",
              "9: the same name as the titles on lines 2, 6"]),
        ]
        for name, text, lines, codes, duplicates in cases:
            path = os.path.join(work, "case.ini")
            Path(path).write_bytes(text)
            code, out, _ = run_check(check, [path])
            summary = check_output(name, code, out, [f"{path}:{line}" for line in lines], codes)
            if summary and (summary.group(5) is None) != bool(duplicates):
                fail(f"{name}: duplicate names {'not ' if duplicates else ''}reported")
            if [line for line in out[:-1] if DUPLICATE.match(line)] != [f"{path}:{line}" for line in duplicates]:
                fail(f"{name}: duplicate lines {out[:-1]}")

        # "-" reads standard input and names it <stdin>.
        result = subprocess.run([check, "-"], input=b"[A]\r\nA\r\n[A]!!!!\r\n", capture_output=True)
        lines = result.stdout.decode().splitlines()
        if result.returncode != 1 or lines[:1] != ["<stdin>:3: Mehr als 3 Marker-Zeichen - Zeile verworfen"]:
            fail(f"standard input: exit {result.returncode}, {lines}")

    # Files that cannot be read, and wrong usage, have exit codes of their own.
    for name, args in (("missing file", [os.path.join(scenarios, "no such file")]), ("a folder", [str(scenarios)])):
        code, out, err = run_check(check, args)
        if code != 4 or out or "cannot open" not in err:
            fail(f"{name}: exit {code}, output {out}, {err!r}")
    for args in (["--frobnicate"], ["a.ini", "b.ini"], ["--drive"], ["--drive", "CC"], ["--drive", "1=x"]):
        code, out, err = run_check(check, args)
        if code != 3 or out or "usage: tessarix-check" not in err:
            fail(f"usage {args}: exit {code}, output {out}")
    code, out, err = run_check(check, ["--help"])
    if code != 0 or not out or not out[0].startswith("usage: tessarix-check") or err:
        fail(f"--help: exit {code}")
    code, out, err = run_check(check, ["--version"])
    if code != 0 or len(out) != 1 or not re.fullmatch(r"tessarix-check \S+", out[0]):
        fail(f"--version: {out}")

    print(f"{count} scenario fixtures checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
