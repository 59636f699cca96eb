#!/usr/bin/env python3
"""Checks that every diagnostic message of catalogue loading is expected by at least one scenario.

The message texts are written out here, independently of the program's sources, and each must
appear as a whole log line (after the label and ": ") in some tests/scenarios/*/expect/TESSARIX.LOG.

usage: check_message_coverage.py [SCENARIOS_DIR]
"""
from __future__ import annotations

import sys
from pathlib import Path

# Whole-file checks of the INI loader.
LOADER_MESSAGES = [
    "Lesefehler bei der INI",
    "INI größer als 32 KB - Rest wird ignoriert",
    "Null-Zeichen (Code 0) - INI vermutlich beschädigt",
    "Zeilenenden nicht durchgehend CRLF (DOS-Standard)",
    "Datei endet ohne Zeilenumbruch",
    "INI ist nicht UTF-8 - bitte als UTF-8 speichern",
]

# The section parser.
PARSER_MESSAGES = [
    "Unsichtbare Kennung (BOM) am Zeilenanfang",
    "Mehr als 3 Marker-Zeichen - Zeile verworfen",
    "Text nach ']' am Zeilenende - Zeile verworfen",
    "'[' ohne schließendes ']' - Zeile verworfen",
    "Zusätzliche '[' oder ']' im Sektionsnamen",
    "'[-' mit Zusatztext - gilt als Titel",
    "Marker an '[-]' - wird ignoriert",
    "'[-]' ohne offene Gruppe - wird ignoriert",
    "Mehr als 128 Einträge - Rest wird ignoriert",
    "Leerer Sektionsname",
    "Sektionsname nur aus Leerzeichen/Tabs",
    "Leerzeichen direkt nach '[' oder vor ']'",
    "Mehrere ';' im Titel - ab dem ersten gilt Genre",
    "Genre an einer Gruppenzeile - nicht erlaubt",
    "Marker an einer Gruppenzeile - wird ignoriert",
    "Verschachtelte Gruppe - innere überschreibt äußere",
    "Namensspeicher voll - Name gekürzt oder Genre entfällt",
    "Mehr als 16 Genres - Genre wird ignoriert",
    "Inhalt vor der ersten Sektion - wird ignoriert",
    "Inhalt nach [-] vor nächster Sektion - ignoriert",
    "Inhalt unter einer Gruppenzeile - wird ignoriert",
    "Batch-Zeile länger als 127 Zeichen - DOS-Grenze",
    "Gruppe nicht geschlossen - [-] fehlt am Datei-Ende",
]

# The name conversion, one per flag.
CONVERSION_MESSAGES = [
    "Namensspeicher voll - Name gekürzt oder Genre entfällt",
    "Name länger als 70 Zeichen - wird abgeschnitten",
    "Unbekanntes Sonderzeichen - wird als ? angezeigt",
    "Steuerzeichen im Sektionsnamen",
]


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
    where: dict[str, list[str]] = {}
    for log in sorted(scenarios.glob("*/expect/TESSARIX.LOG")):
        for message in logged_messages(log.read_bytes()):
            where.setdefault(message, []).append(log.parent.parent.name)

    passed = failed = 0
    for part, messages in (("loader", LOADER_MESSAGES), ("parser", PARSER_MESSAGES),
                           ("conversion", CONVERSION_MESSAGES)):
        for message in messages:
            users = where.get(message, [])
            if users:
                passed += 1
                print(f"ok   [{part}] {message}  ({', '.join(users[:3])}{', ...' if len(users) > 3 else ''})")
            else:
                failed += 1
                print(f"FAIL [{part}] {message}  (in no expected log)")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
