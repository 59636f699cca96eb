#!/usr/bin/env python3
"""Lists every message text the program can show, read from the program's own message constants.

A message is one of:
- a counted literal (`CountedLiteral kName{"..."}`) anywhere in the core, except the screen's own
  furniture: screen/ draws and does not report, so a counted literal defined there (a frame
  title, say) is a message only when code outside screen/ uses it;
- a status message (`StatusLiteral kName{StatusFailure, "..."}`), which the cursor row shows
  wherever it is defined;
- a text for the DOS print call (`char kName[] = "...\\r\\n$"`): the console messages of start-up.

Where a text goes follows from the folder that defines it: catalog/ and diag/ write TESSARIX.LOG
(UTF-8, non-ASCII written as it stands); every other folder shows its texts on the screen (code
page 437, non-ASCII written as "\\x84" escapes). Which file inside a folder holds a constant does not
matter, and neither do the constants' names. The C literal syntax is decoded for real (adjacent
literals, escapes), each text in its own encoding, so the result is what the program shows.

The extractor fails loudly when a literal cannot be read, when a text is in the wrong encoding for
where it goes, or when one of the three kinds (log, screen, console) comes out empty.

usage: program_messages.py [--kind log|screen|console] [SOURCE_ROOT]
"""
from __future__ import annotations

import argparse
import dataclasses
import re
import sys
from pathlib import Path

# The core folders; platform/, programs/ and tests/ hold no message of the program.
CORE_FOLDERS = ["app", "browse", "catalog", "common", "diag", "launch", "persist", "screen"]
LOG_FOLDERS = {"catalog", "diag"}
# The log writes these before a message ("Zeile 12: ...", "Datei: ..."): framing, not messages.
LOG_LINE_LABELS = {"kLineLabel", "kFileLabel"}
DRAWING_FOLDER = "screen"
KINDS = ("log", "screen", "console")

STRING_LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = rf'((?:\s*{STRING_LITERAL})+)'
COUNTED = re.compile(rf'CountedLiteral\s+(k\w+)\s*\{{{LITERALS}\s*\}}')
COUNTED_ANY = re.compile(r'CountedLiteral\s+(k\w+)\s*\{')
STATUS = re.compile(rf'StatusLiteral\s+(k\w+)\s*\{{\s*\w+\s*,{LITERALS}\s*\}}')
STATUS_ANY = re.compile(r'StatusLiteral\s+(k\w+)\s*\{')
DOS_PRINT = re.compile(rf'char\s+(k\w+)\s*\[\s*\]\s*=\s*{LITERALS}\s*;')
ESCAPES = {"n": 0x0A, "r": 0x0D, "t": 0x09, "0": 0x00, "\\": 0x5C, '"': 0x22, "'": 0x27}


class ExtractionError(Exception):
    pass


@dataclasses.dataclass(frozen=True)
class Message:
    kind: str        # "log", "screen" or "console"
    constant: str    # the constant's name in the source
    source: str      # the file, relative to the source root
    text: str        # as the user reads it


def literal_bytes(literals: str, where: str) -> tuple[bytes, bool, bool]:
    """The bytes of adjacent C string literals; whether any byte from 80h up came from an
    escape, and whether any came from a non-ASCII character written as it stands."""
    out = bytearray()
    escaped_high = raw_high = False
    for literal in re.findall(STRING_LITERAL, literals):
        body, i = literal[1:-1], 0
        while i < len(body):
            ch = body[i]
            if ch != "\\":
                encoded = ch.encode("utf-8")
                raw_high |= encoded[0] >= 0x80
                out += encoded
                i += 1
                continue
            code = body[i + 1]
            if code == "x":
                digits = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
                if not digits or len(digits.group()) > 2:
                    raise ExtractionError(f"{where}: unreadable escape in {literal}")
                value = int(digits.group(), 16)
                escaped_high |= value >= 0x80
                out.append(value)
                i += 2 + len(digits.group())
            elif code in ESCAPES:
                out.append(ESCAPES[code])
                i += 2
            else:
                raise ExtractionError(f"{where}: unknown escape \\{code} in {literal}")
    return bytes(out), escaped_high, raw_high


def decode_for(kind: str, data: bytes, escaped_high: bool, raw_high: bool, where: str) -> str:
    if kind == "log":
        if escaped_high:
            raise ExtractionError(f"{where}: a log message must be UTF-8 as it stands, not escaped bytes")
        return data.decode("utf-8", errors="strict")
    if raw_high:
        raise ExtractionError(f"{where}: a screen or console text must be code page 437 bytes, "
                              "but holds a UTF-8 character")
    return data.decode("cp437")


def strip_dos_print_framing(data: bytes, where: str) -> bytes:
    """Console texts end in CR LF and the "$" that ends the DOS print call: not part of the words."""
    if not data.endswith(b"\r\n$"):
        raise ExtractionError(f"{where}: a DOS print text should end in CR LF and '$'")
    return data[:-3]


def without_comments(text: str) -> str:
    """The source with its comments blanked out (examples in comments are not messages); string
    and character literals are kept, so a "//" inside one is no comment."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            if end < 0:
                raise ExtractionError("unterminated comment")
            out.append(" ")
            i = end + 2
        elif text[i] in "\"'":
            quote, j = text[i], i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def source_files(root: Path) -> list[Path]:
    files = []
    for folder in CORE_FOLDERS:
        files += sorted(p for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp"))
    return files


def extract(root: Path) -> list[Message]:
    files = source_files(root)
    if not files:
        raise ExtractionError(f"no core sources under {root}")
    texts = {path: without_comments(path.read_text(encoding="utf-8")) for path in files}
    outside_drawing = "\n".join(text for path, text in texts.items()
                                 if path.relative_to(root).parts[0] != DRAWING_FOLDER)

    messages = []
    for path, text in texts.items():
        relative = path.relative_to(root).as_posix()
        folder = relative.split("/")[0]
        counted = COUNTED.findall(text)
        if len(counted) != len(COUNTED_ANY.findall(text)):
            raise ExtractionError(f"{relative}: a CountedLiteral that is not built from string literals")
        for name, literals in counted:
            if folder == DRAWING_FOLDER and not re.search(rf"\b{name}\b", outside_drawing):
                continue   # furniture of the screen: drawn there, posted by nobody
            if folder in LOG_FOLDERS and name in LOG_LINE_LABELS:
                continue
            where = f"{relative}: {name}"
            kind = "log" if folder in LOG_FOLDERS else "screen"
            data, escaped, raw = literal_bytes(literals, where)
            messages.append(Message(kind, name, relative, decode_for(kind, data, escaped, raw, where)))
        status = STATUS.findall(text)
        if len(status) != len(STATUS_ANY.findall(text)):
            raise ExtractionError(f"{relative}: a StatusLiteral that is not built from a kind and string literals")
        for name, literals in status:
            where = f"{relative}: {name}"
            data, escaped, raw = literal_bytes(literals, where)
            messages.append(Message("screen", name, relative, decode_for("screen", data, escaped, raw, where)))
        for name, literals in DOS_PRINT.findall(text):
            data, escaped, raw = literal_bytes(literals, f"{relative}: {name}")
            if not data.endswith(b"$"):
                continue   # an ordinary char array, not a text for the DOS print call
            where = f"{relative}: {name}"
            words = strip_dos_print_framing(data, where)
            messages.append(Message("console", name, relative, decode_for("console", words, escaped, raw, where)))

    for kind in KINDS:
        if not any(m.kind == kind for m in messages):
            raise ExtractionError(f"no {kind} messages found under {root}: the extractor no longer "
                                  "matches how the program defines them")
    return messages


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kind", choices=KINDS)
    parser.add_argument("root", nargs="?", type=Path, default=Path(__file__).resolve().parents[2])
    args = parser.parse_args(argv[1:])
    try:
        messages = extract(args.root)
    except ExtractionError as error:
        print(f"program_messages: {error}", file=sys.stderr)
        return 2
    for m in messages:
        if args.kind in (None, m.kind):
            print(f"{m.kind}\t{m.source}\t{m.constant}\t{m.text}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
