"""A DOSBox session driven like a user at the keyboard: keys typed at DOSBox's own prompt, screens read back.

DRIVER.COM runs DOSBox's shell (`DRIVER.COM Z:\\COMMAND.COM`), so every key the shell or a program waits for
comes from KEYS.TXT and leaves a screen dump in SCREENS.BIN. The boot itself is the scenario runner's.
"""

from __future__ import annotations

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "dosdriver"))
import run_dos  # noqa: E402
import screen_text  # noqa: E402

# BIOS key codes (scan code, character) of what the tests type.
_LETTER_SCANS = dict(zip("QWERTYUIOP", range(0x10, 0x1A))) | dict(zip("ASDFGHJKL", range(0x1E, 0x27))) | \
    dict(zip("ZXCVBNM", range(0x2C, 0x33)))
KEY_ENTER, KEY_SPACE, KEY_DOWN, KEY_F10, KEY_ESC = 0x1C0D, 0x3920, 0x5000, 0x4400, 0x011B


_DIGIT_SCANS = dict(zip("1234567890", range(0x02, 0x0C)))
_OTHER_KEYS = {"\r": KEY_ENTER, ":": 0x273A, "\\": 0x2B5C, " ": KEY_SPACE}


def typed(text: str) -> list[int]:
    """The key codes for typing `text` (upper-case letters, digits, ":", "\\", blanks, Enter as "\\r")."""
    scans = _LETTER_SCANS | _DIGIT_SCANS
    return [_OTHER_KEYS[c] if c in _OTHER_KEYS else (scans[c] << 8) | ord(c) for c in text]


def keys_file(keys: list[int]) -> bytes:
    return (" ".join(f"{key:04X}" for key in keys) + "\r\n").encode("ascii")


def boot(work: Path, drives: dict[str, Path], commands: list[str], dosbox: str, timeout: float = 60.0):
    """Boots DOSBox once with `drives` mounted ({"C": folder, ...}) and `commands` as the autoexec."""
    lines = [run_dos.DOSBOX_SETTINGS.format(captures=work / "captures"), "@echo off"]
    lines += [f'mount {letter.lower()} "{folder}"' for letter, folder in drives.items()]
    lines += commands + ["exit", ""]
    config = work / "dosbox.conf"
    config.write_text("\n".join(lines))
    return run_dos._boot(config, timeout, dosbox, work, work / "dosbox.log")


def dumps(folder: Path) -> list[bytes]:
    path = folder / "SCREENS.BIN"
    return screen_text.split_dumps(path.read_bytes()) if path.is_file() else []


def shows(dump: bytes, text: str) -> bool:
    return screen_text.contains_on_one_row(dump, text)


def render(dump: bytes) -> str:
    return screen_text.render(dump)


read_result = run_dos.read_result
