#!/usr/bin/env python3
"""Runs TESSARIX.COM under DRIVER.COM in headless DOSBox, one boot for a whole batch of scenario directories.

Each scenario directory is copied to C:\\Snnn of a fresh temporary C: tree, the driver is run there as the
current directory, and the directory's final contents (with SCREENS.BIN and RESULT.TXT) are copied to the
destination the caller chose. Usable from the command line and as a module (run_scenarios).
"""

from __future__ import annotations

import argparse
import dataclasses
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from typing import Sequence

# DOS directory names are 8.3: S001..S999 per boot; bigger batches take several boots.
MAX_SCENARIOS_PER_BOOT = 999
DEFAULT_TIMEOUT_SECONDS = 120.0
BATCH_NAME = "RUNALL.BAT"

DOSBOX_SETTINGS = """\
[sdl]
fullscreen=false
output=surface
autolock=false
waitonerror=false

[dosbox]
machine=svga_s3
memsize=16
captures={captures}

[render]
frameskip=0
aspect=false

[cpu]
core=auto
cputype=auto
cycles=max

[mixer]
nosound=true

[speaker]
pcspeaker=false
tandy=off
disney=false

[sblaster]
sbtype=none

[gus]
gus=false

[midi]
mpu401=none
mididevice=none

[joystick]
joysticktype=none

[serial]
serial1=disabled
serial2=disabled
serial3=disabled
serial4=disabled

[dos]
ems=false

[ipx]
ipx=false

[autoexec]
"""


@dataclasses.dataclass
class BootReport:
    """What one DOSBox boot did."""

    seconds: float
    timed_out: bool
    returncode: int | None
    output_tail: str  # the last lines DOSBox printed, for error messages


@dataclasses.dataclass
class RunReport:
    """All boots of one run_scenarios call."""

    boots: list[BootReport]

    @property
    def timed_out(self) -> bool:
        return any(boot.timed_out for boot in self.boots)


def dosbox_config(tree: Path) -> str:
    """The configuration for one boot: mount the tree, run the batch file that visits every scenario, leave."""
    # DOSBox keeps [autoexec] in a buffer of about 4 KB, too small for a long list of scenarios.
    lines = [DOSBOX_SETTINGS.format(captures=tree.parent / "captures"),
             "@echo off", f'mount c "{tree}"', "c:", f"call C:\\{BATCH_NAME}", "exit", ""]
    return "\n".join(lines)


def scenario_batch(scenario_count: int) -> bytes:
    """C:\\RUNALL.BAT: run the driver in C:\\S001, C:\\S002, ..."""
    lines = ["@echo off"]
    for number in range(1, scenario_count + 1):
        lines += [f"cd \\S{number:03d}", "C:\\DRIVER.COM"]
    lines.append("cd \\")
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def _boot(config_file: Path, timeout: float, dosbox: str, home: Path, log_file: Path) -> BootReport:
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=str(home))
    started = time.monotonic()
    with open(log_file, "wb") as log:
        process = subprocess.Popen([dosbox, "-conf", str(config_file), "-noconsole"], env=env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        timed_out = False
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            timed_out = True
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    seconds = time.monotonic() - started
    tail = "\n".join(log_file.read_text(errors="replace").splitlines()[-15:])
    return BootReport(seconds, timed_out, None if timed_out else process.returncode, tail)


def _run_one_boot(program: Path, driver: Path, batch: Sequence[tuple[Path, Path]], timeout: float,
                  dosbox: str, keep_tree: Path | None) -> BootReport:
    work = Path(tempfile.mkdtemp(prefix="tessarix-dosbox-"))
    try:
        tree = work / "c"
        tree.mkdir()
        shutil.copyfile(program, tree / "TESSARIX.COM")
        shutil.copyfile(driver, tree / "DRIVER.COM")
        for number, (source, _) in enumerate(batch, start=1):
            shutil.copytree(source, tree / f"S{number:03d}")
        (tree / BATCH_NAME).write_bytes(scenario_batch(len(batch)))
        config_file = work / "dosbox.conf"
        config_file.write_text(dosbox_config(tree))

        report = _boot(config_file, timeout, dosbox, work, work / "dosbox.log")

        for number, (_, destination) in enumerate(batch, start=1):
            if destination.exists():
                shutil.rmtree(destination)
            shutil.copytree(tree / f"S{number:03d}", destination)
        if keep_tree is not None:
            if keep_tree.exists():
                shutil.rmtree(keep_tree)
            shutil.copytree(work, keep_tree)
        return report
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run_scenarios(program: Path, driver: Path, scenarios: Sequence[tuple[Path, Path]],
                  timeout: float = DEFAULT_TIMEOUT_SECONDS, dosbox: str = "dosbox",
                  keep_tree: Path | None = None) -> RunReport:
    """Runs every (source directory, destination directory) pair; destinations are replaced.

    `timeout` is the wall-clock limit of each boot. A scenario that did not finish (timeout, driver
    failure) simply has no RESULT.TXT at its destination; a driver failure leaves DRIVER.ERR there.
    `keep_tree`, when given, receives a copy of the last boot's work folder (config, log, C: tree).
    """
    program, driver = Path(program), Path(driver)
    for required in (program, driver):
        if not required.is_file():
            raise FileNotFoundError(f"{required} does not exist")
    pairs = [(Path(source), Path(destination)) for source, destination in scenarios]
    for source, _ in pairs:
        if not source.is_dir():
            raise NotADirectoryError(f"scenario {source} is not a directory")
    boots = []
    for start in range(0, len(pairs), MAX_SCENARIOS_PER_BOOT):
        batch = pairs[start:start + MAX_SCENARIOS_PER_BOOT]
        boots.append(_run_one_boot(program, driver, batch, timeout, dosbox, keep_tree))
    return RunReport(boots)


def read_result(directory: Path) -> tuple[int, int, str] | None:
    """RESULT.TXT as (exit code, key waits served, EXHAUSTED/OK), or None when it is missing or malformed."""
    path = Path(directory) / "RESULT.TXT"
    if not path.is_file():
        return None
    lines = path.read_bytes().decode("ascii", errors="replace").split()
    if len(lines) != 3 or not lines[0].isdigit() or not lines[1].isdigit() or lines[2] not in ("EXHAUSTED", "OK"):
        return None
    return int(lines[0]), int(lines[1]), lines[2]


def main(argv: Sequence[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, type=Path, help="the TESSARIX.COM to run")
    parser.add_argument("--driver", required=True, type=Path, help="DRIVER.COM")
    parser.add_argument("--out", required=True, type=Path,
                        help="output folder; each scenario's results go to OUT/<scenario folder name>")
    parser.add_argument("--timeout", type=float, default=DEFAULT_TIMEOUT_SECONDS,
                        help="wall-clock limit per DOSBox boot in seconds")
    parser.add_argument("--dosbox", default="dosbox")
    parser.add_argument("--keep-tree", type=Path, help="keep a copy of the DOSBox work folder here")
    parser.add_argument("scenarios", nargs="+", type=Path, help="scenario directories (start files + control files)")
    args = parser.parse_args(argv)

    names = [source.resolve().name for source in args.scenarios]
    if len(set(names)) != len(names):
        parser.error("scenario folders must have different names")
    args.out.mkdir(parents=True, exist_ok=True)
    pairs = [(source, args.out / name) for source, name in zip(args.scenarios, names)]

    report = run_scenarios(args.program, args.driver, pairs, args.timeout, args.dosbox, args.keep_tree)
    for boot in report.boots:
        state = "timed out" if boot.timed_out else f"exit status {boot.returncode}"
        print(f"DOSBox boot: {boot.seconds:.2f} s, {state}")
    complete = not report.timed_out
    for _, destination in pairs:
        result = read_result(destination)
        error_file = destination / "DRIVER.ERR"
        if result is None:
            complete = False
            detail = error_file.read_text(errors="replace").strip() if error_file.exists() else "no RESULT.TXT"
            print(f"{destination.name}: FAILED ({detail})")
        else:
            print(f"{destination.name}: exit {result[0]}, {result[1]} key waits, {result[2]}")
    if not complete:
        for boot in report.boots:
            if boot.output_tail:
                print("DOSBox output:\n" + boot.output_tail)
    return 0 if complete else 1


if __name__ == "__main__":
    sys.exit(main())
