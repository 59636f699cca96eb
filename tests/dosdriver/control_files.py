"""Checks a scenario's KEYS.TXT and FAULTS.TXT with the grammar both runners read, for clear errors up front."""

from __future__ import annotations

import re

MAX_KEYS = 4096        # the driver's key table
MAX_FAULT_RULES = 32   # the driver's rule table
FAULT_OPERATIONS = {"OPEN", "READ", "SEEK", "CLOSE", "CREATE", "WRITE", "SHORT", "DELETE", "RENAME"}
_HEX4 = re.compile(r"[0-9A-Fa-f]{4}")
_NUMBER = re.compile(r"[0-9]+")
_BLANKS = re.compile(r"[ \t\r\x1a]+")  # exactly the separators the driver skips


def _lines_without_comments(data: bytes):
    for number, line in enumerate(data.decode("latin-1").split("\n"), start=1):
        yield number, [word for word in _BLANKS.split(line.split(";", 1)[0]) if word]


def key_problems(data: bytes) -> list[str]:
    """What is wrong with a KEYS.TXT (an empty list when nothing is)."""
    problems, count = [], 0
    for number, words in _lines_without_comments(data):
        problems += [f"KEYS.TXT line {number}: {word!r} is not a 4-digit hex key code"
                     for word in words if not _HEX4.fullmatch(word)]
        count += len(words)
    if count > MAX_KEYS:
        problems.append(f"KEYS.TXT holds {count} keys, more than the driver's {MAX_KEYS}")
    return problems


def fault_problems(data: bytes) -> list[str]:
    """What is wrong with a FAULTS.TXT: `OP NAME [SKIP [COUNT [ERROR]]]` per line, OP in upper case."""
    problems, count = [], 0
    for number, words in _lines_without_comments(data):
        if not words:
            continue
        count += 1
        where = f"FAULTS.TXT line {number}"
        if words[0] not in FAULT_OPERATIONS:
            problems.append(f"{where}: unknown operation {words[0]!r}")
        elif len(words) < 2 or len(words[1]) > 12:
            problems.append(f"{where}: needs an 8.3 file name after {words[0]}")
        elif len(words) > 5:
            problems.append(f"{where}: at most SKIP, COUNT and ERROR may follow the name")
        else:
            problems += [f"{where}: {word!r} is not a number from 0 to 65535" for word in words[2:]
                         if not _NUMBER.fullmatch(word) or int(word) > 0xFFFF]
            if len(words) == 5 and words[4] == "0" * len(words[4]):
                problems.append(f"{where}: ERROR must be a DOS error code from 1 up")
    if count > MAX_FAULT_RULES:
        problems.append(f"FAULTS.TXT holds {count} rules, more than the driver's {MAX_FAULT_RULES}")
    return problems
