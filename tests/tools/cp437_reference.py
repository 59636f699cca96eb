#!/usr/bin/env python3
"""Code page 437 as python's codec sees it: the reference the conversion tables are tested against.

One line per byte 80h-FFh: the byte, its character's UTF-8 form, and the byte of the
character's capital in code page 437 ("--" when it has none there), all in hex.
"""
for byte in range(0x80, 0x100):
    character = bytes([byte]).decode("cp437")
    capital = character.upper()
    try:
        capital_byte = capital.encode("cp437") if capital != character else b""
    except UnicodeEncodeError:
        capital_byte = b""
    capital_text = capital_byte.hex() if len(capital_byte) == 1 else "--"
    print(f"{byte:02x} {character.encode('utf-8').hex()} {capital_text}")
