#!/usr/bin/env python3
"""Checks that every diagnostic message of catalogue loading is expected by at least one scenario.

The list of messages comes from the program's own message constants (program_messages.py, the
"log" kind), so a new message cannot be forgotten here; each must appear as a whole log line
(after the label and ": ") in some tests/scenarios/*/expect/TESSARIX.LOG.

usage: check_message_coverage.py [SCENARIOS_DIR [SOURCE_ROOT]]
"""
from __future__ import annotations

import sys
from pathlib import Path

import program_messages


def logged_messages(log: bytes) -> set[str]:
    """The message texts of one log: what follows the label and ': ' on each diagnostic line."""
    found = set()
    for line in log.decode("utf-8", errors="replace").split("\r\n")[2:]:
        label, separator, message = line.partition(": ")
        if separator and (label.strip() == "Datei" or label.strip().startswith("Zeile ")):
            found.add(message)
    return found


def main(argv: list[str]) -> int:
    scenarios = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "scenarios"
    root = Path(argv[2]) if len(argv) > 2 else Path(__file__).resolve().parents[2]
    try:
        log_messages = [m for m in program_messages.extract(root) if m.kind == "log"]
    except program_messages.ExtractionError as error:
        print(f"FAIL cannot list the program's messages: {error}")
        return 1
    where: dict[str, list[str]] = {}
    for log in sorted(scenarios.glob("*/expect/TESSARIX.LOG")):
        for message in logged_messages(log.read_bytes()):
            where.setdefault(message, []).append(log.parent.parent.name)

    passed = failed = 0
    for m in log_messages:
        users = where.get(m.text, [])
        if users:
            passed += 1
            print(f"ok   [{m.constant}] {m.text}  ({', '.join(users[:3])}{', ...' if len(users) > 3 else ''})")
        else:
            failed += 1
            print(f"FAIL [{m.constant}] {m.text}  (in no expected log)")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
