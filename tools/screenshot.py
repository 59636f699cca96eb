#!/usr/bin/python3
"""Draws one 80x25 text-screen dump (4000 bytes of character/attribute cells) as a PNG.

The glyphs come from the 8x16 code page 437 console font of Debian's console-data package, looked
up through the font's own Unicode table; the cells are 9 pixels wide as on a VGA card (the ninth
column repeats the eighth for the line-graphics bytes C0h-DFh, so box lines join, and is blank
otherwise), which gives 720x400. Colours are the standard 16-colour text palette, with blinking
off (attribute bit 7 is a bright background). Nothing in the output depends on the time or the
machine, so the same dump always gives the same PNG file, byte for byte.

usage: screenshot.py [--dump K] [--font PSF.GZ] DUMPS.BIN OUT.PNG
  DUMPS.BIN holds one or more 4000-byte dumps one after another (a SCREENS.BIN);
  K picks one, counted from 0, negative from the end (default 0).
"""
from __future__ import annotations

import argparse
import gzip
import struct
import sys
from pathlib import Path

from PIL import Image

COLUMNS, ROWS = 80, 25
DUMP_SIZE = COLUMNS * ROWS * 2
CELL_WIDTH, CELL_HEIGHT = 9, 16
DEFAULT_FONT = Path("/usr/share/consolefonts/default8x16.psf.gz")

PALETTE = [
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
]

# What the VGA shows for the bytes that python's cp437 codec reads as control characters.
IBM_CONTROL_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
IBM_DEL_GLYPH = "⌂"

PSF1_MAGIC = b"\x36\x04"
PSF1_MODE_512 = 0x01
PSF1_MODE_HAS_TABLE = 0x02


def cp437_character(byte: int) -> str:
    if byte < 0x20:
        return IBM_CONTROL_GLYPHS[byte]
    if byte == 0x7F:
        return IBM_DEL_GLYPH
    return bytes([byte]).decode("cp437")


def load_psf1(path: Path) -> tuple[list[bytes], dict[str, int]]:
    """The glyph bitmaps (16 bytes each, one per pixel row) and the Unicode table."""
    data = gzip.decompress(path.read_bytes())
    if data[:2] != PSF1_MAGIC:
        raise SystemExit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != CELL_HEIGHT or not mode & PSF1_MODE_HAS_TABLE:
        raise SystemExit(f"{path}: expected an 8x{CELL_HEIGHT} font with a Unicode table")
    count = 512 if mode & PSF1_MODE_512 else 256
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    table: dict[str, int] = {}
    position, glyph = 4 + count * height, 0
    while glyph < count and position + 2 <= len(data):
        (value,) = struct.unpack_from("<H", data, position)
        position += 2
        if value == 0xFFFF:
            glyph += 1
        elif value == 0xFFFE:
            # Sequences of several code points follow up to the glyph's end: skip them.
            while struct.unpack_from("<H", data, position)[0] != 0xFFFF:
                position += 2
        else:
            table.setdefault(chr(value), glyph)
    return glyphs, table


def glyph_rows(glyphs: list[bytes], table: dict[str, int]) -> list[bytes]:
    """The bitmap for each of the 256 code page 437 bytes."""
    rows = []
    for byte in range(256):
        character = cp437_character(byte)
        if character not in table:
            raise SystemExit(f"the font has no glyph for {byte:02X}h ({character!r})")
        rows.append(glyphs[table[character]])
    return rows


def render(dump: bytes, rows_of: list[bytes]) -> Image.Image:
    image = Image.new("P", (COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT))
    image.putpalette([c >> shift & 0xFF for c in PALETTE for shift in (16, 8, 0)])
    pixels = bytearray(COLUMNS * CELL_WIDTH * ROWS * CELL_HEIGHT)
    stride = COLUMNS * CELL_WIDTH
    for cell in range(COLUMNS * ROWS):
        character, attribute = dump[2 * cell], dump[2 * cell + 1]
        foreground, background = attribute & 0x0F, attribute >> 4
        extends = 0xC0 <= character <= 0xDF
        top = (cell // COLUMNS) * CELL_HEIGHT * stride + (cell % COLUMNS) * CELL_WIDTH
        for y, bits in enumerate(rows_of[character]):
            line = top + y * stride
            for x in range(8):
                pixels[line + x] = foreground if bits & (0x80 >> x) else background
            pixels[line + 8] = foreground if extends and bits & 0x01 else background
    image.putdata(pixels)
    return image


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dump", type=int, default=0)
    parser.add_argument("--font", type=Path, default=DEFAULT_FONT)
    parser.add_argument("dumps", type=Path)
    parser.add_argument("output", type=Path)
    args = parser.parse_args(argv[1:])

    data = args.dumps.read_bytes()
    if not data or len(data) % DUMP_SIZE:
        raise SystemExit(f"{args.dumps}: {len(data)} bytes, not a whole number of {DUMP_SIZE}-byte dumps")
    dumps = [data[i:i + DUMP_SIZE] for i in range(0, len(data), DUMP_SIZE)]
    try:
        dump = dumps[args.dump]
    except IndexError:
        raise SystemExit(f"{args.dumps}: no dump {args.dump} among {len(dumps)}")
    glyphs, table = load_psf1(args.font)
    render(dump, glyph_rows(glyphs, table)).save(args.output, format="PNG", optimize=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
