#!/usr/bin/env python3
"""Runs every scenario on the DOS target (headless DOSBox) and the host target, compares the two, checks expect.txt.

A scenario is a folder <scenarios>/<name>/ with in/ (start files and control files), expect.txt (one check per
line) and optionally expect/ (reference files for `equals`). All DOS runs share one DOSBox boot.
"""

from __future__ import annotations

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import Sequence

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

import expect_checks  # noqa: E402
import run_dos  # noqa: E402
import screen_text  # noqa: E402

HOST_TIMEOUT_SECONDS = 30


def find_scenarios(root: Path, wanted: Sequence[str]) -> list[Path]:
    if not root.is_dir():
        raise SystemExit(f"scenario folder {root} does not exist")
    scenarios = sorted(path for path in root.iterdir() if (path / "in").is_dir())
    if wanted:
        unknown = set(wanted) - {path.name for path in scenarios}
        if unknown:
            raise SystemExit(f"no such scenario: {', '.join(sorted(unknown))}")
        scenarios = [path for path in scenarios if path.name in wanted]
    return scenarios


def scenario_problems(scenario: Path) -> tuple[list[expect_checks.Check], list[str]]:
    """The checks of a scenario and whatever makes it unusable before anything runs.

    KEYS.TXT and FAULTS.TXT are not looked at here: both runners read them with one reader
    (platform/scenario/) and refuse a bad one with its line and reason, DRIVER.COM in
    DRIVER.ERR and tessarix-sim on stderr, which the outcome of each side then shows.
    """
    expect_file = scenario / "expect.txt"
    if not expect_file.is_file():
        return [], ["expect.txt is missing"]
    return expect_checks.parse_expect(expect_file.read_text(encoding="utf-8"))


def run_host(sim: Path, scenario: Path, destination: Path) -> str | None:
    """Runs the host target in a copy of in/; a problem text when the runner itself failed."""
    if destination.exists():
        shutil.rmtree(destination)
    shutil.copytree(scenario / "in", destination)
    try:
        completed = subprocess.run([str(sim), str(destination)], stdin=subprocess.DEVNULL, capture_output=True,
                                   timeout=HOST_TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return f"tessarix-sim did not finish within {HOST_TIMEOUT_SECONDS} s"
    if not (destination / "RESULT.TXT").is_file():
        output = (completed.stdout + completed.stderr).decode(errors="replace").strip()
        return f"tessarix-sim exited with status {completed.returncode}" + (f": {output}" if output else "")
    return None


def disagreements(dos: expect_checks.Outcome, host: expect_checks.Outcome, other: str = "host") -> list[str]:
    """How the two targets' runs of one scenario differ; `other` names the second target."""
    found = []
    if dos.result != host.result:
        found.append(f"RESULT.TXT differs: DOS {dos.result}, {other} {host.result}")
    if dos.dumps != host.dumps:
        if len(dos.dumps) != len(host.dumps):
            found.append(f"SCREENS.BIN differs: {len(dos.dumps)} dumps on DOS, {len(host.dumps)} on the {other}")
        index = next((i for i, (a, b) in enumerate(zip(dos.dumps, host.dumps)) if a != b), None)
        if index is not None:
            found.append(f"screen dump {index} differs at {screen_text.first_difference(dos.dumps[index], host.dumps[index])}"
                         f"\n  DOS:\n{screen_text.render(dos.dumps[index])}\n  {other}:\n{screen_text.render(host.dumps[index])}")
    for name in sorted(set(dos.files) | set(host.files)):
        if name not in host.files:
            found.append(f"{name} is left only on DOS")
        elif name not in dos.files:
            found.append(f"{name} is left only on the {other}")
        elif dos.files[name] != host.files[name]:
            found.append(f"{name} differs between the targets: "
                         f"{expect_checks.describe_difference(dos.files[name], host.files[name])}")
    return found


def judge_scenario(scenario: Path, checks: list[expect_checks.Check],
                   outcomes: dict[str, expect_checks.Outcome]) -> list[str]:
    failures = []
    # A scenario about a bad control file checks only that each runner refused it so.
    refusals = [check for check in checks if check.keyword == "refused"]
    for side, outcome in outcomes.items():
        if refusals:
            failures += [f"[{side}] line {check.line} `{check.source}`: {verdict}" for check in refusals
                         if (verdict := expect_checks.judge(check, outcome, scenario)) is not None]
            continue
        if outcome.result is None and outcome.problems:
            # The run did not happen or did not finish: its first problem says why, and
            # the checks would only repeat that nothing is there.
            failures.append(f"[{side}] {outcome.problems[0]}")
            continue
        failures += [f"[{side}] {problem}" for problem in outcome.problems]
        for check in checks:
            verdict = expect_checks.judge(check, outcome, scenario)
            if verdict is not None:
                failures.append(f"[{side}] line {check.line} `{check.source}`: {verdict}")
    if len(outcomes) == 2:
        failures += [f"[targets disagree] {text}" for text in disagreements(outcomes["DOS"], outcomes["host"])]
    return failures


def print_verdict(name: str, failures: list[str]) -> bool:
    """Prints `ok` or `FAIL` with the failures for one scenario; whether it passed."""
    print(("FAIL " if failures else "ok   ") + name)
    for failure in failures:
        print("  " + failure.replace("\n", "\n  "))
    return not failures


def main(argv: Sequence[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scenarios", type=Path, default=Path(__file__).resolve().parent.parent / "scenarios",
                        help="the folder holding one folder per scenario")
    parser.add_argument("--program", type=Path, help="TESSARIX.COM (DOS side)")
    parser.add_argument("--driver", type=Path, help="DRIVER.COM (DOS side)")
    parser.add_argument("--sim", type=Path, help="tessarix-sim (host side)")
    parser.add_argument("--side", choices=("both", "dos", "host"), default="both",
                        help="run only one target, for debugging (then nothing is compared)")
    parser.add_argument("--work", type=Path, help="keep the runs here (default: a temporary folder, removed)")
    parser.add_argument("--timeout", type=float, default=run_dos.DEFAULT_TIMEOUT_SECONDS,
                        help="wall-clock limit of the DOSBox boot in seconds")
    parser.add_argument("--dosbox", default="dosbox")
    parser.add_argument("names", nargs="*", help="run only these scenarios")
    args = parser.parse_args(argv)

    run_dos_side, run_host_side = args.side in ("both", "dos"), args.side in ("both", "host")
    if run_dos_side and not (args.program and args.driver):
        parser.error("the DOS side needs --program and --driver")
    if run_host_side and not args.sim:
        parser.error("the host side needs --sim")
    for needed in ([args.program, args.driver] if run_dos_side else []) + ([args.sim] if run_host_side else []):
        if not needed.is_file():
            print(f"{needed} does not exist (not built?)")
            print("0 passed, 1 failed")
            return 1

    scenarios = find_scenarios(args.scenarios, args.names)
    work = args.work or Path(tempfile.mkdtemp(prefix="tessarix-scenarios-"))
    try:
        prepared = {scenario: scenario_problems(scenario) for scenario in scenarios}
        runnable = [scenario for scenario, (_, problems) in prepared.items() if not problems]

        if run_dos_side and runnable:
            report = run_dos.run_scenarios(args.program, args.driver,
                                           [(scenario / "in", work / "dos" / scenario.name) for scenario in runnable],
                                           args.timeout, args.dosbox)
            for boot in report.boots:
                state = "timed out" if boot.timed_out else "done"
                print(f"DOSBox boot for {len(runnable)} scenarios: {boot.seconds:.1f} s, {state}")
                if boot.timed_out or boot.returncode:
                    print("DOSBox output:\n" + boot.output_tail)

        passed = failed = 0
        for scenario, (checks, problems) in prepared.items():
            failures = list(problems)
            if not problems:
                outcomes = {}
                if run_dos_side:
                    outcomes["DOS"] = expect_checks.collect_outcome(work / "dos" / scenario.name)
                if run_host_side:
                    host_problem = run_host(args.sim, scenario, work / "host" / scenario.name)
                    outcomes["host"] = expect_checks.collect_outcome(work / "host" / scenario.name)
                    if host_problem:
                        outcomes["host"].problems.insert(0, host_problem)
                failures = judge_scenario(scenario, checks, outcomes)
            if print_verdict(scenario.name, failures):
                passed += 1
            else:
                failed += 1
        print(f"{passed} passed, {failed} failed")
        return 1 if failed else 0
    finally:
        if args.work is None:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
