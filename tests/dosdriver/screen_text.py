"""Reads the 80x25 text screen dumps of SCREENS.BIN: code page 437 rows for matching and for printing."""

from __future__ import annotations

ROWS, COLUMNS = 25, 80
DUMP_BYTES = ROWS * COLUMNS * 2

# The text-mode glyphs of the control codes, which Python's cp437 codec leaves as control characters.
_CONTROL_GLYPHS = "\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640\u266a\u266b\u263c" \
                  "\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc"
_DELETE_GLYPH = "\u2302"

_DECODE = [" "] + list(_CONTROL_GLYPHS) + [bytes([b]).decode("cp437") for b in range(0x20, 0x7F)] + \
          [_DELETE_GLYPH] + [bytes([b]).decode("cp437") for b in range(0x80, 0x100)]
# 0x00 shows as a blank but must not match a space in an expected text, so it has no reverse entry.
_ENCODE = {glyph: code for code, glyph in enumerate(_DECODE) if code != 0}


def split_dumps(data: bytes) -> list[bytes]:
    """SCREENS.BIN cut into 4000-byte dumps; raises ValueError when its size is not a multiple of that."""
    if len(data) % DUMP_BYTES:
        raise ValueError(f"SCREENS.BIN holds {len(data)} bytes, not a multiple of {DUMP_BYTES}")
    return [data[start:start + DUMP_BYTES] for start in range(0, len(data), DUMP_BYTES)]


def row_characters(dump: bytes, row: int) -> bytes:
    start = row * COLUMNS * 2
    return dump[start:start + COLUMNS * 2:2]


def encode_text(text: str) -> bytes:
    """The code page 437 bytes of an expected screen text; raises ValueError for characters it lacks."""
    try:
        return bytes(_ENCODE[char] for char in text)
    except KeyError as missing:
        raise ValueError(f"{missing.args[0]!r} has no code page 437 character") from None


def contains_on_one_row(dump: bytes, text: str) -> bool:
    wanted = encode_text(text)
    return any(wanted in row_characters(dump, row) for row in range(ROWS))


def is_cleared(dump: bytes) -> bool:
    """True for a freshly reset text screen: blanks in light grey on black everywhere."""
    return dump == b"\x20\x07" * (ROWS * COLUMNS)


def render(dump: bytes, indent: str = "    ") -> str:
    """The screen's characters as 25 framed lines, for failure messages."""
    lines = [indent + "   +" + "-" * COLUMNS + "+"]
    for row in range(ROWS):
        text = "".join(_DECODE[code] for code in row_characters(dump, row))
        lines.append(f"{indent}{row:2d} |{text}|")
    lines.append(indent + "   +" + "-" * COLUMNS + "+")
    return "\n".join(lines)


def first_difference(first: bytes, second: bytes) -> str:
    """Where two dumps of equal size first differ, as 'row R column C: char/attr XX/YY vs XX/YY'."""
    for cell in range(ROWS * COLUMNS):
        a, b = first[2 * cell:2 * cell + 2], second[2 * cell:2 * cell + 2]
        if a != b:
            return (f"row {cell // COLUMNS} column {cell % COLUMNS}: "
                    f"char/attr {a[0]:02X}/{a[1]:02X} vs {b[0]:02X}/{b[1]:02X}")
    return "no difference"
