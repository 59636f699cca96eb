"""A scenario's expect.txt (one check per line) and how each check is judged against what a run left behind."""

from __future__ import annotations

import dataclasses
from pathlib import Path

import run_dos
import screen_text

# Files of the runners, not of the program: never part of "the files the program left".
RUNNER_FILES = {"KEYS.TXT", "FAULTS.TXT", "SCREENS.BIN", "RESULT.TXT", "DRIVER.ERR"}


@dataclasses.dataclass
class Outcome:
    """What one target left in its run directory."""

    result: tuple[int, int, str] | None  # exit code, key waits served, EXHAUSTED/OK
    dumps: list[bytes]
    files: dict[str, bytes]              # the program's files by name, runner files left out
    problems: list[str]                  # why the run cannot be judged, if it cannot
    refusal: str | None = None           # DRIVER.ERR's text, when the runner did not run the program

    def file(self, name: str) -> bytes | None:
        """A file's bytes by its DOS name, which is case-insensitive."""
        for present, data in self.files.items():
            if present.upper() == name.upper():
                return data
        return None


def collect_outcome(directory: Path) -> Outcome:
    problems = []
    error_file = directory / "DRIVER.ERR"
    if error_file.is_file():
        problems.append("driver failed: " + error_file.read_text(errors="replace").strip())
    result = run_dos.read_result(directory)
    if result is None:
        problems.append("RESULT.TXT is missing or malformed")
    dumps: list[bytes] = []
    screens = directory / "SCREENS.BIN"
    if not screens.is_file():
        problems.append("SCREENS.BIN is missing")
    else:
        try:
            dumps = screen_text.split_dumps(screens.read_bytes())
        except ValueError as error:
            problems.append(str(error))
    if result is not None and dumps and len(dumps) != result[1] + 1:
        problems.append(f"SCREENS.BIN holds {len(dumps)} dumps for {result[1]} key waits (expected one more)")
    files = {path.relative_to(directory).as_posix(): path.read_bytes()
             for path in sorted(directory.rglob("*")) if path.is_file()}
    for name in [name for name in files if name.upper() in RUNNER_FILES]:
        del files[name]
    refusal = error_file.read_text(errors="replace").strip() if error_file.is_file() and result is None else None
    return Outcome(result, dumps, files, problems, refusal)


@dataclasses.dataclass
class Check:
    line: int
    source: str       # the line as written, for messages
    keyword: str      # exit keys screen file nofile same equals cleared refused
    number: int = 0   # exit code, key count, or dump index for screen@K (-1: the final dump)
    text: str = ""    # screen text, file name, or the runner's refusal
    path: str = ""    # equals: the file under expect/


def parse_expect(text: str) -> tuple[list[Check], list[str]]:
    """The checks of an expect.txt and the errors in it. Blank lines and lines starting with '#' are skipped."""
    checks, errors = [], []
    for number, line in enumerate(text.splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        keyword, _, rest = line.partition(" ")
        check = Check(number, line, keyword)
        words = rest.split()
        try:
            if keyword in ("exit", "keys") and len(words) == 1:
                check.number = int(words[0])
            elif keyword == "screen" or keyword.startswith("screen@"):
                check.number = int(keyword[len("screen@"):]) if "@" in keyword else -1
                check.keyword, check.text = "screen", rest
                if check.number < -1 or not rest:
                    raise ValueError
                screen_text.encode_text(rest)
            elif keyword in ("file", "nofile", "same") and len(words) == 1:
                check.text = words[0]
            elif keyword == "equals" and len(words) == 2:
                check.text, check.path = words
            elif keyword == "cleared" and not words:
                pass
            elif keyword == "refused" and rest.strip():
                check.text = rest.strip()
            else:
                raise ValueError
        except ValueError as error:
            detail = f" ({error})" if str(error) else ""
            errors.append(f"expect.txt line {number}: cannot read {line!r}{detail}")
            continue
        checks.append(check)
    return checks, errors


def _dump_for(check: Check, outcome: Outcome) -> tuple[bytes | None, str]:
    if check.number == -1:
        return (outcome.dumps[-1] if outcome.dumps else None), "the final screen"
    if check.number < len(outcome.dumps):
        return outcome.dumps[check.number], f"screen dump {check.number}"
    return None, f"screen dump {check.number}"


def judge(check: Check, outcome: Outcome, scenario: Path) -> str | None:
    """None when the check holds, else what is wrong (with the screen drawn for screen checks)."""
    if check.keyword == "refused":
        if outcome.refusal == check.text:
            return None
        return f"the runner refused with {outcome.refusal!r}" if outcome.refusal else "the program ran"
    if check.keyword == "exit":
        actual = outcome.result[0] if outcome.result else None
        return None if actual == check.number else f"exit code is {actual}, expected {check.number}"
    if check.keyword == "keys":
        actual = outcome.result[1] if outcome.result else None
        return None if actual == check.number else f"{actual} key waits served, expected {check.number}"
    if check.keyword in ("screen", "cleared"):
        if check.keyword == "cleared":
            check = dataclasses.replace(check, number=-1)
        dump, which = _dump_for(check, outcome)
        if dump is None:
            return f"there is no {which} ({len(outcome.dumps)} dumps)"
        if check.keyword == "cleared":
            holds, wanted = screen_text.is_cleared(dump), "to be a freshly reset screen (all 20h/07h)"
        else:
            holds, wanted = screen_text.contains_on_one_row(dump, check.text), f"to show {check.text!r}"
        return None if holds else f"expected {which} {wanted}; it is:\n{screen_text.render(dump)}"
    present = outcome.file(check.text)
    if check.keyword == "file":
        return None if present is not None else f"{check.text} does not exist afterwards"
    if check.keyword == "nofile":
        return None if present is None else f"{check.text} exists afterwards"
    if check.keyword == "same":
        original = next((p for p in (scenario / "in").iterdir() if p.name.upper() == check.text.upper()), None)
        if original is None:
            return f"{check.text} is not among the start files"
        if present is None:
            return f"{check.text} is gone"
        return None if present == original.read_bytes() else f"{check.text} was changed"
    # equals
    reference = scenario / "expect" / check.path
    if not reference.is_file():
        return f"the reference file expect/{check.path} does not exist"
    if present is None:
        return f"{check.text} does not exist afterwards"
    wanted = reference.read_bytes()
    if present == wanted:
        return None
    return f"{check.text} differs from expect/{check.path}: {describe_difference(present, wanted)}"


def describe_difference(actual: bytes, wanted: bytes) -> str:
    """Where two byte strings part, with a little context, for file mismatches."""
    at = next((i for i, (a, b) in enumerate(zip(actual, wanted)) if a != b), min(len(actual), len(wanted)))
    start = max(0, at - 16)
    return (f"{len(actual)} bytes vs {len(wanted)}, first difference at offset {at}: "
            f"{actual[start:at + 16]!r} vs {wanted[start:at + 16]!r}")
