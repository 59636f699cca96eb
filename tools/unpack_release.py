#!/usr/bin/env python3
"""Puts the files of TESSARIX.ZIP into FOLDER/TESSARIX, each one only where DOS would not already see it.

DOS does not tell "tessarix.ini" from "TESSARIX.INI", so an existing file or folder of any case counts as
there and is kept: a user's catalogue and an edited MENU.BAT survive. Prints the menu's folder.
"""

from __future__ import annotations

import sys
import zipfile
from pathlib import Path


def existing(folder: Path, name: str) -> Path:
    """folder/name as DOS would find it: an entry of any case, else the name as given."""
    if folder.is_dir():
        for entry in folder.iterdir():
            if entry.name.upper() == name.upper():
                return entry
    return folder / name


def unpack(zip_path: Path, games: Path) -> Path:
    home = existing(games, "TESSARIX")
    with zipfile.ZipFile(zip_path) as archive:
        for info in archive.infolist():
            target = home
            for part in info.filename.rstrip("/").split("/"):
                target = existing(target, part)
            if info.is_dir():
                target.mkdir(parents=True, exist_ok=True)
            elif not target.exists():
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_bytes(archive.read(info))
    return home


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: unpack_release.py TESSARIX.ZIP FOLDER")
    print(unpack(Path(sys.argv[1]), Path(sys.argv[2])))
