#!/usr/bin/python3
"""The web page in a real browser, held to the DOS runs: the ctest web_page.

Runs every scenario of tests/scenarios through build/web/index.html in Debian's Chromium
(tests/web/drive_page.mjs, puppeteer-core) and requires, byte for byte, what the DOS
scenario run left in its folder: the screen at every key wait, the exit code and key
count, the files (FAULTS.TXT is taken by the page as by DRIVER.COM; a scenario whose
control file the runners refuse must be refused with the same reason). Then: one screen's
canvas pixels against tools/screenshot.py's drawing of the same cells; an INI opened
through the file picker, one Space, the download button, against the DOS run's INI; no
request beyond the page's own files; an INI dropped on the page. The games folder of
tessarix-scan's own test drafted in the page, through tessarix.scan with the tool's
options and through the folder picker, and a folder dropped on the page served by a web
server, against the tool's standard output and standard error on that folder, byte for
byte; the draft started in the menu; a folder dropped on the page opened from file://,
which Chromium does not let it read, answered with the way that works. Prints the start-up
time on the maximal INI.

usage: check_page.py --page INDEX.HTML --dos-runs DIR --keys-tool SCENARIO-KEYS
                     --scan-tool TESSARIX-SCAN --chromium CHROMIUM --work DIR
                     [--scenarios DIR] [NAME ...]
"""
from __future__ import annotations

import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder clean
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "dosdriver"))
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "tests" / "tools"))

import check_scenarios  # noqa: E402
import expect_checks  # noqa: E402
import screenshot  # noqa: E402
import test_tessarix_scan  # noqa: E402  (its games folder)

DRIVER = Path(__file__).resolve().parent / "drive_page.mjs"
# The screen whose pixels are compared: the example browsed, before its last key.
CANVAS_SCENARIO = "screen_example_browse"
# Open, Space, download: the first key of this scenario is the Space whose save its
# DOS run leaves in TESSARIX.INI (the later keys change no mark).
DOWNLOAD_SCENARIO = "marks_space_saves"
SPACE = 0x3920
START_UP_RUNS = 25
PAGE_BUDGET = 300 * 1024   # build/web/ as a whole
# Each scenario runs twice: its keys typed as keyboard events wherever a keyboard gives
# that code, and every key handed to tessarix.key, as any code can be.
WAYS = {"typed": False, "tessarix.key": True}
MAXIMAL_INI = (32760, 128)   # as tools/bench.sh's maximal INI


# What INT 16h AH=10h gives for keys of a PC keyboard (the IBM BIOS's key code tables),
# against the page's reading of the browser's keyboard events: (KeyboardEvent.key,
# KeyboardEvent.code, modifiers as CDP's bits: 1 Alt, 2 Ctrl, 8 Shift), key code.
ALT, CTRL, SHIFT = 1, 2, 8
KEY_FACTS = [
    (("Escape", "Escape", 0), 0x011B), (("Enter", "Enter", 0), 0x1C0D), (("Enter", "NumpadEnter", 0), 0xE00D),
    ((" ", "Space", 0), 0x3920), (("Tab", "Tab", 0), 0x0F09), (("Tab", "Tab", SHIFT), 0x0F00),
    (("Backspace", "Backspace", 0), 0x0E08), (("d", "KeyD", 0), 0x2064), (("D", "KeyD", SHIFT), 0x2044),
    (("1", "Digit1", 0), 0x0231), (("c", "KeyC", CTRL), 0x2E03), (("Cancel", "Pause", CTRL), 0x0000),
    (("ArrowUp", "ArrowUp", 0), 0x48E0), (("ArrowDown", "ArrowDown", 0), 0x50E0),
    (("ArrowLeft", "ArrowLeft", 0), 0x4BE0), (("ArrowRight", "ArrowRight", 0), 0x4DE0),
    (("Home", "Home", 0), 0x47E0), (("End", "End", 0), 0x4FE0), (("PageUp", "PageUp", 0), 0x49E0),
    (("PageDown", "PageDown", 0), 0x51E0), (("Insert", "Insert", 0), 0x52E0), (("Delete", "Delete", 0), 0x53E0),
    (("ArrowUp", "Numpad8", 0), 0x4800), (("8", "Numpad8", 0), 0x4838), (("Home", "Numpad7", 0), 0x4700),
    (("PageDown", "Numpad3", 0), 0x5100), (("+", "NumpadAdd", 0), 0x4E2B), (("-", "NumpadSubtract", 0), 0x4A2D),
    (("+", "Equal", SHIFT), 0x0D2B), (("-", "Minus", 0), 0x0C2D),
    (("F1", "F1", 0), 0x3B00), (("F10", "F10", 0), 0x4400), (("F11", "F11", 0), 0x8500),
    (("F12", "F12", 0), 0x8600), (("F1", "F1", SHIFT), 0x5400), (("F1", "F1", CTRL), 0x5E00),
    (("F1", "F1", ALT), 0x6800), (("F12", "F12", ALT), 0x8C00),
]


# Games folders drafted through tessarix.scan: the tool's options, and as the page's hook
# takes them. "games" is the games folder of tessarix-scan's own test; a --dos-path that is
# none gives no draft and the tool's first line on standard error.
SCAN_CASES = [
    ("plain", "games", [], {}),
    ("all", "games", ["--all"], {"all": True}),
    ("dos-path", "games", ["--dos-path", "d:\\games"], {"dosPath": "d:\\games"}),
    ("no-dos-path", "games", ["--dos-path", "D:\\MY GAMES"], {"dosPath": "D:\\MY GAMES"}),
    ("deep", "deep", [], {}),
]
# Games as deep as the tool lists and deeper, and an empty folder.
DEEP_TREE = {"A/B/C": ["GAME.EXE"], "P/Q/R/S": ["GAME.EXE"], "P/Q/R/S/T/U": ["DEEP.EXE"], "EMPTY": [],
             "X/Y": ["README.TXT"]}


class Refused(Exception):
    pass


def scenario_keys(tool: Path, scenario: Path) -> list[int]:
    keys_file = scenario / "in" / "KEYS.TXT"
    if not keys_file.is_file():
        return []
    done = subprocess.run([str(tool), str(keys_file)], capture_output=True, text=True)
    if done.returncode == 3:
        raise Refused(done.stderr.strip())
    if done.returncode != 0:
        raise SystemExit(f"{tool} failed on {keys_file}: {done.stderr.strip()}")
    return [int(word, 16) for word in done.stdout.split()]


def folder_files(folder: Path) -> dict[str, str]:
    return {path.name: base64.b64encode(path.read_bytes()).decode("ascii")
            for path in sorted(folder.iterdir()) if path.is_file()}


def maximal_ini(work: Path) -> bytes:
    out = work / "MAXIMAL.INI"
    size, titles = MAXIMAL_INI
    subprocess.run([sys.executable, str(ROOT / "tools" / "bench" / "make_ini.py"), str(size), str(titles),
                    str(out)], check=True)
    return out.read_bytes()


def listing_paths(root: Path) -> list:
    """What the games folder holds, as the page's folder picker gives it: paths from the
    folder's own name, every folder ending in "/"; names that are no UTF-8 as bytes."""
    parent, paths = os.fsencode(root.parent), []
    for folder, _, files in os.walk(os.fsencode(root)):
        below = os.path.relpath(folder, parent)
        paths += [below + b"/"] + [below + b"/" + name for name in files]

    def shown(path: bytes):
        try:
            return path.decode("utf-8")
        except UnicodeDecodeError:
            return list(path)
    return [shown(path) for path in sorted(paths)]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args) -> None:
        pass


def serve(folder: Path) -> tuple[http.server.ThreadingHTTPServer, str]:
    """`folder` served on this computer, as tools/web.sh does, and the page's address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/index.html"


def picked_tree(folders: dict) -> dict:
    """The games folder without the names that Chromium's folder picker does not hand over
    as a Linux disk has them: one that is no UTF-8 is left out, a '\\' in one becomes a
    folder boundary. Windows and macOS hold no such names."""
    return {name: files for name, files in folders.items() if isinstance(name, str) and "\\" not in name}


def scan_failures(tool: Path, games: Path, out: Path, args: list[str], refused: bool) -> list[str]:
    host = subprocess.run([str(tool), *args, str(games)], capture_output=True)
    draft = out.with_suffix(".ini")
    report = out.with_suffix(".txt").read_bytes()
    if refused:
        first = host.stderr.split(b"\n")[0] + b"\n"
        return [] if host.returncode == 2 and not draft.exists() and report == first else \
            [f"a refused --dos-path: tool exit {host.returncode}, page report {report!r}"]
    failures = []
    if host.returncode != 0 or not draft.is_file() or draft.read_bytes() != host.stdout:
        failures.append(f"the draft is not the tool's ({len(host.stdout)} bytes, exit {host.returncode}): " +
                        (expect_checks.describe_difference(host.stdout, draft.read_bytes()) if draft.is_file()
                         else "no draft"))
    if report != host.stderr:
        failures.append(f"the report is not the tool's standard error: "
                        f"{expect_checks.describe_difference(host.stderr, report)}")
    return failures


def judge(name: str, dos_dir: Path, web_dir: Path, refused_with: str | None) -> list[str]:
    if not dos_dir.is_dir():
        return [f"no DOS run in {dos_dir} (the ctest scenarios runs first)"]
    dos = expect_checks.collect_outcome(dos_dir)
    if dos.refusal is not None or refused_with is not None:
        web_refusal = refused_with
        if web_refusal is None and (web_dir / "DRIVER.ERR").is_file():
            web_refusal = (web_dir / "DRIVER.ERR").read_text().strip()
        if dos.refusal == web_refusal:
            return []
        return [f"refusals differ: DOS {dos.refusal!r}, page {web_refusal!r}"]
    web = expect_checks.collect_outcome(web_dir)
    if web.problems:
        return [f"[page] {problem}" for problem in web.problems]
    return check_scenarios.disagreements(dos, web, "page")


def canvas_failures(work: Path, shape: dict, dos_dump: bytes) -> list[str]:
    cells = (work / "canvas.cells").read_bytes()
    if cells != dos_dump:
        return ["the canvas's cells are not the DOS screen it should show"]
    glyphs, table = screenshot.load_psf1(screenshot.DEFAULT_FONT)
    expected = screenshot.render(cells, screenshot.glyph_rows(glyphs, table)).convert("RGB")
    if (shape["width"], shape["height"]) != expected.size:
        return [f"canvas is {shape['width']}x{shape['height']}, tools/screenshot.py draws {expected.size}"]
    drawn = (work / "canvas.rgb").read_bytes()
    if drawn != expected.tobytes():
        reference = expected.tobytes()
        first = next(i for i in range(len(drawn)) if drawn[i] != reference[i]) // 3
        return [f"canvas pixels differ from tools/screenshot.py's first at x={first % shape['width']}, "
                f"y={first // shape['width']}"]
    return []


def foreign_requests(requests: list[str], page: Path) -> list[str]:
    own = page.parent.resolve().as_uri() + "/"
    return [url for url in requests if not (url.startswith(own) or url.startswith("blob:"))]


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", type=Path, required=True)
    parser.add_argument("--dos-runs", type=Path, required=True, help="the DOS scenario run's folders")
    parser.add_argument("--keys-tool", type=Path, required=True)
    parser.add_argument("--scan-tool", type=Path, required=True, help="the host's tessarix-scan")
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--work", type=Path, required=True)
    parser.add_argument("--scenarios", type=Path, default=ROOT / "tests" / "scenarios")
    parser.add_argument("--node", default="node")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args(argv[1:])

    scenarios = check_scenarios.find_scenarios(args.scenarios, args.names)
    args.work.mkdir(parents=True, exist_ok=True)
    runs = args.work / "page"
    jobs, refusals = [], {}
    for scenario in scenarios:
        try:
            keys = scenario_keys(args.keys_tool, scenario)
        except Refused as refusal:
            refusals[scenario.name] = str(refusal)
            continue
        for way, hand_only in WAYS.items():
            jobs.append({"name": scenario.name, "files": folder_files(scenario / "in"), "keys": keys,
                         "out": str(runs / way / scenario.name), "handOnly": hand_only})

    canvas_scenario = args.scenarios / CANVAS_SCENARIO
    canvas_keys = scenario_keys(args.keys_tool, canvas_scenario)[:-1]
    download_scenario = args.scenarios / DOWNLOAD_SCENARIO
    folders = test_tessarix_scan.main_tree()[0]
    trees = {"games": folders, "deep": DEEP_TREE, "picked": picked_tree(folders)}
    roots = {name: args.work / "scan" / name for name in trees}
    for name, tree in trees.items():
        shutil.rmtree(roots[name], ignore_errors=True)
        roots[name].parent.mkdir(exist_ok=True)
        test_tessarix_scan.make_tree(roots[name], tree)
    drafts = args.work / "drafts"
    shutil.rmtree(drafts, ignore_errors=True)
    drafts.mkdir()
    server, url = serve(args.page.parent)
    job = {
        "page": args.page.resolve().as_uri(),
        "chromium": args.chromium,
        "scenarios": jobs,
        "canvas": {"files": folder_files(canvas_scenario / "in"), "keys": canvas_keys,
                   "out": str(args.work / "canvas")},
        "download": {"ini": str(download_scenario / "in" / "TESSARIX.INI"), "keys": [SPACE],
                     "out": str(args.work / "DOWNLOAD.INI")},
        "drop": {"ini": folder_files(canvas_scenario / "in")["TESSARIX.INI"]},
        "scan": {"cases": [{"paths": listing_paths(roots[folder]), "options": options, "out": str(drafts / name)}
                           for name, folder, _, options in SCAN_CASES],
                 "folder": str(roots["picked"]), "pickedOut": str(drafts / "picked"),
                 "drop": {"url": url, "folder": str(roots["deep"]), "out": str(drafts / "dropped")}},
        "benchmark": {"files": {"TESSARIX.INI": base64.b64encode(maximal_ini(args.work)).decode("ascii")},
                      "runs": START_UP_RUNS},
        "keyFacts": [list(event) for event, _ in KEY_FACTS],
        "summary": str(args.work / "summary.json"),
    }
    job_file = args.work / "job.json"
    job_file.write_text(json.dumps(job))
    try:
        done = subprocess.run([args.node, str(DRIVER), str(job_file)], cwd=ROOT)
    finally:
        server.shutdown()
    if done.returncode != 0:
        print(f"drive_page.mjs failed with status {done.returncode}")
        return 1
    summary = json.loads((args.work / "summary.json").read_text())

    failed = 0
    for scenario in scenarios:
        failures = [f"[{way}] {failure}" for way in WAYS
                    for failure in judge(scenario.name, args.dos_runs / scenario.name, runs / way / scenario.name,
                                         refusals.get(scenario.name))]
        failed += not check_scenarios.print_verdict(scenario.name, failures)
    print(f"{len(scenarios) - failed} scenarios passed on the page both ways, {failed} failed; "
          f"keys typed as keyboard events: {summary['typed']}, handed to tessarix.key: {summary['handed']}")

    checks = []
    dos_canvas = expect_checks.collect_outcome(args.dos_runs / CANVAS_SCENARIO)
    checks.append(("canvas pixels equal tools/screenshot.py's drawing",
                   canvas_failures(args.work, summary["canvas"], dos_canvas.dumps[len(canvas_keys)])))
    dos_ini = (args.dos_runs / DOWNLOAD_SCENARIO / "TESSARIX.INI").read_bytes()
    downloaded = (args.work / "DOWNLOAD.INI").read_bytes()
    checks.append(("open, Space, download gives the DOS run's INI",
                   [] if downloaded == dos_ini else
                   [f"downloaded {len(downloaded)} bytes, DOS has {len(dos_ini)}: "
                    f"{expect_checks.describe_difference(dos_ini, downloaded)}"]))
    checks.append(("an INI dropped on the page starts the menu on it",
                   [] if summary["dropped"] else ["the menu did not start on the dropped INI"]))
    for name, folder, tool_args, _ in SCAN_CASES:
        checks.append((f"the games folder drafted through tessarix.scan ({name}) is tessarix-scan's",
                       scan_failures(args.scan_tool, roots[folder], drafts / name, tool_args, name == "no-dos-path")))
    checks.append(("the games folder given to the folder picker is drafted as by tessarix-scan",
                   scan_failures(args.scan_tool, roots["picked"], drafts / "picked", [], False)))
    checks.append(("the draft started in the menu",
                   [] if summary["scan"]["started"] else ["the menu did not start on the draft"]))
    checks.append(("a games folder dropped on the page served by a web server is drafted as by tessarix-scan",
                   scan_failures(args.scan_tool, roots["deep"], drafts / "dropped", [], False)))
    checks.append(("a games folder dropped on the page opened as a file points to the folder picker",
                   [] if "Spieleverzeichnis wählen" in summary["scan"]["fileDrop"] else
                   [f"the page says {summary['scan']['fileDrop']!r}"]))
    checks.append(("keyboard events give the PC's key codes",
                   [f"{event}: {'none' if got is None else f'{got:04X}'} instead of {code:04X}"
                    for (event, code), got in zip(KEY_FACTS, summary["keyFacts"]) if got != code]))
    checks.append(("no request beyond the page's own files",
                   [f"request: {url}" for url in foreign_requests(summary["requests"], args.page)]))
    size = sum(path.stat().st_size for path in args.page.parent.rglob("*") if path.is_file())
    checks.append((f"build/web/ holds {size:,} bytes, at most {PAGE_BUDGET:,}",
                   [] if size <= PAGE_BUDGET else [f"{size - PAGE_BUDGET:,} bytes too many"]))
    checks.append(("no script error on the page", [f"error: {text}" for text in summary["errors"]]))
    for title, failures in checks:
        failed += not check_scenarios.print_verdict(title, failures)

    start = summary["startUp"]
    print(f"start-up in the page on the maximal INI ({MAXIMAL_INI[0]:,} bytes, {MAXIMAL_INI[1]} titles): "
          f"median {start['median']:.2f} ms of {START_UP_RUNS} (fastest {start['fastest']:.2f} ms, "
          f"slowest {start['slowest']:.2f} ms); baseline, the INI decoded and its line ends counted "
          f"in the page's script: {start['baseline']:.2f} ms")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
