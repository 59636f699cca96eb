#!/usr/bin/env python3
"""Checks the German guide LIESMICH.TXT as it is kept in the repository.

The source is UTF-8 with LF line ends; the release turns it into code page 437 with CR LF, so
every character must exist in code page 437 and every line must fit a DOS screen (78 columns).
Every message the program can show (program_messages.py) must be explained in it, written as it
stands, on one line.

usage: check_guide.py GUIDE [SOURCE_ROOT]
"""
from __future__ import annotations

import sys
from pathlib import Path

import program_messages

MAX_COLUMNS = 78


def problems_of(data: bytes, messages: list[program_messages.Message]) -> list[str]:
    found = []
    if data.startswith(b"\xef\xbb\xbf"):
        found.append("starts with a byte-order mark")
    try:
        text = data.decode("utf-8", errors="strict")
    except UnicodeDecodeError as error:
        return found + [f"not UTF-8 at byte {error.start}"]
    if "\r" in text:
        found.append(f"CR in the source at line {text[:text.index(chr(13))].count(chr(10)) + 1}: "
                     "the source keeps LF line ends")
    if not text.endswith("\n"):
        found.append("the last line has no line end")
    lines = text.split("\n")
    for number, line in enumerate(lines, 1):
        for ch in line:
            try:
                if ch.encode("cp437").decode("cp437") != ch:
                    raise UnicodeEncodeError("cp437", ch, 0, 1, "no round trip")
            except UnicodeEncodeError:
                found.append(f"line {number}: {ch!r} (U+{ord(ch):04X}) is not in code page 437")
        if "\t" in line:
            found.append(f"line {number}: a tab (its width depends on the viewer)")
        if len(line) > MAX_COLUMNS:
            found.append(f"line {number}: {len(line)} columns, at most {MAX_COLUMNS}")
    for m in messages:
        if not any(m.text in line for line in lines):
            found.append(f"message not explained ({m.kind}, {m.constant}): {m.text}")
    return found


def main(argv: list[str]) -> int:
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    guide = Path(argv[1])
    root = Path(argv[2]) if len(argv) > 2 else Path(__file__).resolve().parents[2]
    try:
        messages = program_messages.extract(root)
    except program_messages.ExtractionError as error:
        print(f"FAIL cannot list the program's messages: {error}")
        return 1
    found = problems_of(guide.read_bytes(), messages)
    for problem in found:
        print(f"FAIL {guide.name}: {problem}")
    print(f"{guide.name}: {len(messages)} messages checked, {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
