#!/usr/bin/env python3
"""Where python's strict UTF-8 decoder first fails: the reference the INI's UTF-8 check is tested against.

Reads one byte string per line, in hex (an empty line is the empty string), and writes one
line per input: the offset at which the first ill-formed sequence begins, or the string's
length when it decodes.

usage: utf8_first_error.py INPUT OUTPUT
"""
import sys


def first_error(data: bytes) -> int:
    try:
        data.decode("utf-8", errors="strict")
    except UnicodeDecodeError as error:
        return error.start
    return len(data)


def main() -> None:
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="ascii") as cases, open(target, "w", encoding="ascii") as results:
        for line in cases:
            results.write(f"{first_error(bytes.fromhex(line.strip()))}\n")


if __name__ == "__main__":
    main()
