#!/usr/bin/env python3
"""Builds TESSARIX.ZIP, the release a DOS user unpacks: 8.3 upper-case names, text files with CR LF.

The sources in the repository are UTF-8 with LF; here the text files get CR LF, and the two files meant
to be read on a DOS screen (LIESMICH.TXT, LIZENZ.TXT) are converted to code page 437. Every entry carries
the release date from the LSM's Entered-date, so the same sources always give the same bytes.
"""

from __future__ import annotations

import argparse
import re
import sys
import zipfile
from pathlib import Path

# (name in the ZIP, how it is made). Kinds: binary as it is; ascii and utf8 keep their encoding; cp437
# is re-encoded. A character that has no place in the target encoding stops the build.
ENTRIES = (
    ("TESSARIX.COM", "binary"),
    ("HIER.COM", "binary"),
    ("MENU.BAT", "ascii"),
    ("BEISPIEL.INI", "utf8"),
    ("LIESMICH.TXT", "cp437"),
    ("LIZENZ.TXT", "cp437"),
    ("APPINFO/TESSARIX.LSM", "ascii"),
)

DOS_NAME = re.compile(r"^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$")


def crlf(text: str) -> str:
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def encode(text: str, kind: str, name: str) -> bytes:
    encoding = {"ascii": "ascii", "utf8": "utf-8", "cp437": "cp437"}[kind]
    text = crlf(text)
    try:
        return text.encode(encoding)
    except UnicodeEncodeError as error:
        line = text[:error.start].count("\n") + 1
        raise SystemExit(f"{name}: line {line}: {text[error.start]!r} has no place in {encoding}")


def release_date(lsm: str) -> tuple[int, int, int, int, int, int]:
    found = re.search(r"^Entered-date:\s*(\d{4})-(\d{2})-(\d{2})\s*$", lsm, re.MULTILINE)
    if not found:
        raise SystemExit("TESSARIX.LSM: no Entered-date of the form YYYY-MM-DD")
    year, month, day = (int(part) for part in found.groups())
    return year, month, day, 12, 0, 0


def contents(program: Path, source: Path) -> dict[str, bytes | str]:
    release = source / "release"
    utf8 = lambda path: path.read_text(encoding="utf-8")  # noqa: E731
    return {
        "TESSARIX.COM": program.read_bytes(),
        # Built beside TESSARIX.COM; MENU.BAT runs it to learn its own drive and directory.
        "HIER.COM": program.with_name("HIER.COM").read_bytes(),
        "MENU.BAT": utf8(release / "MENU.BAT"),
        # Never called TESSARIX.INI here: unpacking over an old version keeps the user's own catalogue.
        "BEISPIEL.INI": utf8(source / "examples" / "TESSARIX.INI"),
        "LIESMICH.TXT": utf8(release / "LIESMICH.TXT"),
        "LIZENZ.TXT": utf8(release / "LIZENZ-HINWEIS.TXT") + utf8(source / "LICENSE"),
        "APPINFO/TESSARIX.LSM": utf8(release / "TESSARIX.LSM"),
    }


def entry_info(name: str, date: tuple[int, ...], is_directory: bool = False) -> zipfile.ZipInfo:
    info = zipfile.ZipInfo(name, date_time=date)
    info.create_system = 0  # MS-DOS: no Unix modes for the unpacker to apply
    info.external_attr = 0x10 if is_directory else 0x20  # DOS directory / archive attribute
    info.compress_type = zipfile.ZIP_STORED if is_directory else zipfile.ZIP_DEFLATED
    return info


def build(program: Path, source: Path, output: Path) -> None:
    files = contents(program, source)
    date = release_date(files["APPINFO/TESSARIX.LSM"])
    for name, _ in ENTRIES:
        if not all(DOS_NAME.match(part) for part in name.split("/")):
            raise SystemExit(f"{name}: not an 8.3 upper-case DOS name")
    temporary = output.with_name(output.name + ".tmp")
    with zipfile.ZipFile(temporary, "w") as archive:
        directories_written = set()
        for name, kind in ENTRIES:
            directory = name.rpartition("/")[0]
            if directory and directory not in directories_written:
                archive.writestr(entry_info(directory + "/", date, is_directory=True), b"")
                directories_written.add(directory)
            data = files[name]
            data = data if kind == "binary" else encode(data, kind, name)
            archive.writestr(entry_info(name, date), data, compresslevel=9)
    temporary.replace(output)


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, type=Path,
                        help="the built TESSARIX.COM (HIER.COM is taken from the same folder)")
    parser.add_argument("--source", required=True, type=Path, help="the repository's top folder")
    parser.add_argument("--output", required=True, type=Path, help="the ZIP to write")
    args = parser.parse_args(argv)
    build(args.program, args.source, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
