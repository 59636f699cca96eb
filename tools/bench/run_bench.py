#!/usr/bin/env python3
"""Measures TESSARIX.COM in DOSBox and the host build under callgrind, each figure beside its
baseline from the same run, and writes BENCHMARKS.md. Run by tools/bench.sh.

usage: run_bench.py BUILD_DIR OUT_MARKDOWN
"""
import datetime
import glob
import os
import re
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
PIT_HZ = 1193182
REPEATS = 3

# The INIs: the maximal one (as large as the program reads whole, 128 titles) and smaller ones;
# size 0 is make_ini.py's collection, the maximal INI as a real collection has it (groups,
# genres, umlauts), on which start-up and the keys are judged.
SIZES = [("1 KB", 1024, 4), ("4 KB", 4096, 16), ("16 KB", 16384, 64), ("maximal", 32760, 128),
         ("maximal collection", 0, 128)]
COLLECTION_TAG = "CO"

ESC, DOWN, PGDN, TAB, SPACE = 0x011B, 0x50E0, 0x51E0, 0x0F09, 0x3920
LIST_ROWS = 17
# One run through the keys: a Down inside the window, Downs to its last row, a Down that
# scrolls, PgDn, Tab, Space, Esc. Index of each measured key in the list.
KEYS = [DOWN] + [DOWN] * (LIST_ROWS - 2) + [DOWN, PGDN, TAB, SPACE, ESC]
MEASURED = [("Down inside the window", 0), ("Down that scrolls", LIST_ROWS - 1),
            ("PgDn", LIST_ROWS), ("Tab", LIST_ROWS + 1), ("Space (mark, saved into the INI)", LIST_ROWS + 2)]
SPACE_INDEX = LIST_ROWS + 2

DOSBOX_CONFIG = """\
[sdl]
fullscreen=false
output=surface
waitonerror=false
[dosbox]
machine=svga_s3
memsize=16
[cpu]
core=normal
cputype=386
cycles=fixed 3000
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
mididevice=none
[dos]
ems=false
xms=false
[autoexec]
@echo off
mount c "{tree}"
c:
call C:\\RUN.BAT
exit
"""


def map_symbols(map_file):
    text = Path(map_file).read_text()
    symbols = {}
    for name in ("__image_end", "__bss_start", "__bss_end", "__stack_limit", "STACK_RESERVE"):
        match = re.search(r"(0x[0-9a-fA-F]+) +" + re.escape(name) + " = ", text)
        symbols[name] = int(match.group(1), 16)
    return symbols


def static_stack_depth(build):
    objects = sorted(glob.glob(str(build / "dos/platform/dos/*.S.o"))) + [str(build / "dos/whole_program.o")]
    out = subprocess.run([sys.executable, str(ROOT / "platform/dos/stack_depth.py"),
                          str(ROOT / "platform/dos/tessarix_com.ld"), "objdump", *objects],
                         capture_output=True, text=True, check=True).stdout
    return int(re.search(r"Deepest call chain: (\d+) bytes", out).group(1))


def make_ini(size, entries, path):
    arguments = ["--collection", str(path)] if size == 0 else [str(size), str(entries), str(path)]
    subprocess.run([sys.executable, str(HERE / "make_ini.py"), *arguments], check=True)


def size_tag(size):
    return COLLECTION_TAG if size == 0 else f"{size // 1024:02d}" if size < 32760 else "MX"


def scenario_inis():
    """The scenarios' INIs, those that make the program write its log included."""
    return sorted((ROOT / "tests/scenarios").glob("*/in/TESSARIX.INI"))


def probe_in(program, tail, keys, stack_floor):
    tail_bytes = bytes([len(tail)]) + tail.encode() + b"\r"
    return (struct.pack("<HH", len(keys), stack_floor) + program.encode().ljust(64, b"\0") +
            tail_bytes.ljust(64, b"\0") + b"".join(struct.pack("<H", k) for k in keys).ljust(128, b"\0"))


def read_probe_out(path):
    data = Path(path).read_bytes()
    waits, exec_error, exit_code, lowest, segment = struct.unpack_from("<5H", data, 0)

    def stamp(offset):
        ticks, pit, writes = struct.unpack_from("<IHH", data, offset)
        return ticks * 65536 + (65536 - (pit or 65536)), writes

    start, _ = stamp(10)
    end, _ = stamp(18)
    stamps = [stamp(26 + 8 * i) for i in range(waits)]
    return {"exec_error": exec_error, "exit": exit_code, "lowest": lowest, "start": start, "end": end,
            "waits": [s[0] for s in stamps], "writes": [s[1] for s in stamps]}


def ms(pit_units):
    return pit_units * 1000.0 / PIT_HZ


def dos_runs(build, work, bss_end):
    """One DOSBox boot: every run REPEATS times; returns the parsed PROBE.OUT files by run name."""
    tree = work / "dos"
    shutil.rmtree(tree, ignore_errors=True)
    tree.mkdir(parents=True)
    for name in ("TESSARIX.COM",):
        shutil.copy(build / name, tree / name)
    for name in ("PROBE.COM", "COUNTLF.COM", "WRITES.COM", "STARTUP.COM"):
        shutil.copy(build / "tools/bench" / name, tree / name)
    runs = {}   # directory -> PROBE.IN contents

    for label, size, entries in SIZES:
        tag = size_tag(size)
        start_dir, base_dir = f"S{tag}", f"B{tag}"
        for d in (start_dir, base_dir):
            (tree / d).mkdir()
            make_ini(size, entries, tree / d / "ORIG.INI")
        runs[start_dir] = probe_in("C:\\TESSARIX.COM", "", [ESC], bss_end)
        runs[base_dir] = probe_in("C:\\COUNTLF.COM", " TESSARIX.INI", [], 0)
    (tree / "KEYS").mkdir()
    make_ini(0, 128, tree / "KEYS" / "ORIG.INI")
    runs["KEYS"] = probe_in("C:\\TESSARIX.COM", "", KEYS, bss_end)
    (tree / "WRITES").mkdir()
    runs["WRITES"] = probe_in("C:\\WRITES.COM", "", [], 0)
    (tree / "CALLS").mkdir()
    make_ini(0, 128, tree / "CALLS" / "ORIG.INI")
    runs["CALLS"] = probe_in("C:\\STARTUP.COM", "", [ESC], 0)
    # The stack: start-up and Esc on every scenario's INI, once each.
    stack_runs = {}
    for n, ini in enumerate(scenario_inis()):
        directory = f"T{n:03d}"
        (tree / directory).mkdir()
        shutil.copy(ini, tree / directory / "ORIG.INI")
        stack_runs[directory] = probe_in("C:\\TESSARIX.COM", "", [ESC], bss_end)

    batch = ["@echo off"]
    for repeat in range(1, REPEATS + 1):
        for directory in runs:
            batch.append(f"cd \\{directory}")
            if directory == "WRITES":
                batch.append("copy \\KEYS\\WRITES.BIN WRITES.BIN > NUL")
                batch.append("copy \\KEYS\\ORIG.INI SAVE.INI > NUL")
            else:
                batch.append("copy ORIG.INI TESSARIX.INI > NUL")
            batch += ["C:\\PROBE.COM", f"copy PROBE.OUT RUN{repeat}.OUT > NUL"]
    for directory in stack_runs:
        batch += [f"cd \\{directory}", "copy ORIG.INI TESSARIX.INI > NUL", "C:\\PROBE.COM"]
    batch.append("cd \\")
    (tree / "RUN.BAT").write_bytes(("\r\n".join(batch) + "\r\n").encode())
    for directory, contents in {**runs, **stack_runs}.items():
        (tree / directory / "PROBE.IN").write_bytes(contents)

    config = work / "bench.conf"
    config.write_text(DOSBOX_CONFIG.format(tree=tree))
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=str(work))
    dosbox = shutil.which("dosbox") or sys.exit("bench: dosbox not found (tools/setup.sh installs it)")
    with open(work / "dosbox.log", "wb") as log:
        process = subprocess.Popen([dosbox, "-conf", str(config), "-noconsole"], env=env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            process.wait(timeout=600)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            sys.exit("bench: DOSBox did not finish in 10 minutes")

    results = {}
    for directory in runs:
        outs = []
        for repeat in range(1, REPEATS + 1):
            path = tree / directory / f"RUN{repeat}.OUT"
            if not path.exists():
                sys.exit(f"bench: {path} missing; see {work / 'dosbox.log'}")
            out = read_probe_out(path)
            if out["exec_error"]:
                sys.exit(f"bench: {directory}: EXEC failed with DOS error {out['exec_error']}")
            outs.append(out)
        if (tree / directory / "TESSARIX.LOG").exists():
            sys.exit(f"bench: {directory}: the program wrote TESSARIX.LOG; the INI must be valid")
        results[directory] = outs
    stack = []
    for directory in stack_runs:
        path = tree / directory / "PROBE.OUT"
        if not path.exists():
            sys.exit(f"bench: {path} missing; see {work / 'dosbox.log'}")
        out = read_probe_out(path)
        if out["lowest"]:
            stack.append((0x10000 - out["lowest"], (tree / directory / "TESSARIX.LOG").exists()))
    return results, stack


def callgrind_parts(build, work, keys):
    """Instruction counts of the host build's parts, and the cells written after each key."""
    run_dir = work / "host"
    shutil.rmtree(run_dir, ignore_errors=True)
    run_dir.mkdir(parents=True)
    make_ini(0, 128, run_dir / "TESSARIX.INI")
    out = run_dir / "cg.out"
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                    str(build / "tools/bench/tessarix-bench"), str(run_dir), *[f"{k:04X}" for k in keys]],
                   check=True, capture_output=True)
    if (run_dir / "TESSARIX.LOG").exists():
        sys.exit("bench: the host run wrote TESSARIX.LOG; the INI must be valid")
    parts = []
    for path in sorted(run_dir.glob("cg.out.*"), key=lambda p: int(p.suffix[1:])):
        text = path.read_text()
        name = re.search(r"^desc: Trigger: Client Request: (.*)$", text, re.M).group(1)
        parts.append((name, int(re.search(r"^summary: (\d+)$", text, re.M).group(1))))
    last = (run_dir / "cg.out").read_text()
    parts.append(("end", int(re.search(r"^summary: (\d+)$", last, re.M).group(1))))
    lines = (run_dir / "CELLS.TXT").read_text().split("\n")
    pairs = [line.split() for line in lines[2:] if line.strip()]
    return parts, [int(p[0]) for p in pairs], [int(p[1]) for p in pairs]


# The web page's figures come from the ctest web_page, not from this script: kept as they stand.
WEB_SECTION = "\n## The web page in Chromium\n"


def kept_web_section(out_file):
    old = out_file.read_text() if out_file.is_file() else ""
    return old[old.index(WEB_SECTION):] if WEB_SECTION in old else ""


def median(values):
    return statistics.median(values)


def main():
    build, out_file = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    work = build / "bench"
    work.mkdir(exist_ok=True)
    symbols = map_symbols(build / "TESSARIX.map")
    com_size = (build / "TESSARIX.COM").stat().st_size
    spare = 0xFFFE - symbols["__stack_limit"]
    static_depth = static_stack_depth(build)
    script = (ROOT / "platform/dos/tessarix_com.ld").read_text()
    budgets = {name: int(re.search(name + r"\s*=\s*(\d+)", script).group(1))
               for name in ("COM_SIZE_BUDGET", "SEGMENT_SPARE_BUDGET")}

    dos, stack = dos_runs(build, work, symbols["__bss_end"])

    rows = []
    for label, size, entries in SIZES:
        tag = size_tag(size)
        start = median([ms(o["waits"][0] - o["start"]) for o in dos[f"S{tag}"]])
        base = median([ms(o["end"] - o["start"]) for o in dos[f"B{tag}"]])
        rows.append((f"{label} ({size or 32760:,} bytes, {entries} entries)", start, base))
    collection_start, collection_base = rows[-1][1], rows[-1][2]
    calls_ms = median([ms(o["waits"][0] - o["start"]) for o in dos["CALLS"]])
    key_runs = dos["KEYS"]
    key_ms = {name: median([ms(o["waits"][i + 1] - o["waits"][i]) for o in key_runs]) for name, i in MEASURED}
    space_writes = key_runs[0]["writes"][SPACE_INDEX + 1] - key_runs[0]["writes"][SPACE_INDEX]
    writes_ms = median([ms(o["end"] - o["start"]) for o in dos["WRITES"]])
    space_ms = key_ms[MEASURED[-1][0]]
    deepest = max(depth for depth, _ in stack)
    deepest_logging = max((depth for depth, logged in stack if logged), default=0)

    parts, cells, changed = callgrind_parts(build, work, KEYS)
    named = dict(parts[:4])
    waits = [count for name, count in parts if name == "wait"]
    host_startup = named["before load"] + named["load"] + waits[0]
    per_key = waits[1:] + [parts[-1][1]]   # the part after key i ends at the next wait

    today = datetime.date.today().isoformat()
    md = [
        "# Benchmarks",
        "",
        f"Written by `tools/bench.sh` on {today}; every figure stands beside its baseline from the same run.",
        "",
        "## TESSARIX.COM in DOSBox",
        "",
        f"One DOSBox boot at `cycles=fixed 3000` (about a slow 386), core `normal`; each run {REPEATS} times,",
        "the median shown. Our probe (`tools/bench/probe.S`) starts the program, hands it the keys through",
        "INT 16h and reads the timer (BIOS ticks and the PIT, 0.84 µs steps) at the start and at every key",
        "wait. The baseline (`tools/bench/count_lines.S`, its loop compiled as TESSARIX.COM is) runs in the",
        "same boot on the same file: open, one read, count the line ends; no buffer clear.",
        "",
        "The maximal collection is `tools/bench/make_ini.py --collection`: the largest INI a real collection",
        "gives (32,760 bytes, 8 groups of 7 titles and 64 titles outside them, about 1,200 lines, 16 genres,",
        "long German names with umlauts and ß, bodies of several commands, marks). Start-up and the keys",
        "are judged on it.",
        "",
        "| start-up, to the first key wait | TESSARIX.COM | baseline: open, read, count line ends | ratio |",
        "|---|---:|---:|---:|",
    ]
    for label, start, base in rows:
        md.append(f"| {label} | {start:.1f} ms | {base:.1f} ms | {start / base:.1f} × |")
    md += [
        "",
        f"Start-up on the maximal collection takes {collection_start / collection_base:.2f} times the plain read "
        "(goal: at most 3.0).",
        f"Its DOS and BIOS calls alone: `tools/bench/startup_calls.S` issues the same calls with the same sizes",
        f"in {calls_ms:.1f} ms, so {collection_start - calls_ms:.1f} ms of the {collection_start:.1f} ms "
        f"({100 * (collection_start - calls_ms) / collection_start:.1f} %) are the program's own.",
        "",
        "| key, on the maximal collection | time to the next key wait | cells written | cells that change |",
        "|---|---:|---:|---:|",
    ]
    for name, i in MEASURED:
        md.append(f"| {name} | {key_ms[name]:.1f} ms | {cells[i + 1]:,} | {changed[i + 1]:,} |")
    md += [
        "",
        "Cells written come from the host build (below); cells that change are the least any drawing",
        "must write: those whose character or attribute differs from what the screen showed. The cells",
        "written are what the screen's own rules call for in a turn: the two rows a cursor move touches,",
        "or all 17 after a scroll or a change of what they show (a mark, a new filter); the 17 cells of",
        "the scroll bar; the bottom border with its labels; the attributes of the 47 key-label cells.",
        "Each run of them is one platform call (`putCells`, `putAttributes`).",
        "",
        f"Space beside its stand-in: the save issues {space_writes} DOS writes; `tools/bench/issue_writes.S`",
        f"issues the save's DOS calls (create, the same writes with the same sizes, close, flush, delete,",
        f"flush, rename) on files of its own in {writes_ms:.1f} ms, the program's whole Space",
        f"takes {space_ms:.1f} ms, so {space_ms - writes_ms:.1f} ms are the program's own share (goal: at most 6).",
        "",
        "## Size and stack",
        "",
        "| | figure | budget the link asserts | goal |",
        "|---|---:|---:|---:|",
        f"| TESSARIX.COM | {com_size:,} bytes | at most {budgets['COM_SIZE_BUDGET']:,} | at most 14,336 |",
        f"| segment to spare above the stack reserve | {spare:,} bytes | at least {budgets['SEGMENT_SPARE_BUDGET']:,} | at least 4,096 |",
        f"| stack reserve | {symbols['STACK_RESERVE']:,} bytes | | |",
        f"| deepest stack, static (stack_depth.py) | {static_depth} bytes | | |",
        f"| deepest stack, measured in DOSBox over the {len(stack)} scenarios' INIs (fill pattern, interrupts included) | {deepest} bytes | | |",
        f"| the same, only the INIs that make the program write its log | {deepest_logging} bytes | | |",
        "",
        "## Host build under callgrind",
        "",
        "Instruction counts (valgrind's callgrind) of `tools/bench/tessarix-bench`, the host build, on the",
        "maximal collection, and the screen cells each part writes.",
        "",
        "| part | instructions | per INI byte | cells written |",
        "|---|---:|---:|---:|",
        f"| baseline: one pass counting line ends | {named['baseline']:,} | {named['baseline'] / 32760:.1f} | |",
        f"| load (`loadCatalog`) | {named['load']:,} | {named['load'] / 32760:.1f} | |",
        f"| start-up, to the first key wait | {host_startup:,} | {host_startup / 32760:.1f} | {cells[0]:,} |",
    ]
    for name, i in MEASURED:
        md.append(f"| {name} | {per_key[i]:,} | | {cells[i + 1]:,} |")
    md.append("")
    out_file.write_text("\n".join(md) + kept_web_section(out_file))
    print("\n".join(md))


if __name__ == "__main__":
    main()
