#!/usr/bin/env python3
"""`cmake --install` of the PC tools into a fresh prefix: the programs and the three manual
pages land where man finds them, the pages format without warnings (when groff is there),
and each tool's page names every option and every exit code that its --help names.

usage: test_tool_install.py BUILD_DIR
"""
from __future__ import annotations

import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

failures: list[str] = []


def fail(what: str) -> None:
    failures.append(what)
    print("FAIL:", what)


def main() -> int:
    build = sys.argv[1]
    with tempfile.TemporaryDirectory() as prefix:
        result = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True)
        if result.returncode != 0:
            fail(f"cmake --install: {result.stderr.decode()}")
        root = Path(prefix)
        for page in ("tessarix", "tessarix-check", "tessarix-scan"):
            man = root / "share" / "man" / "man1" / f"{page}.1"
            if not man.exists():
                fail(f"{man} not installed")
                continue
            text = man.read_text("utf-8")
            if shutil.which("groff"):
                lint = subprocess.run(["groff", "-man", "-ww", "-z", str(man)], capture_output=True)
                if lint.returncode != 0 or lint.stderr:
                    fail(f"{page}.1: {lint.stderr.decode()}")
            if page == "tessarix":
                continue
            tool = root / "bin" / page
            if not tool.exists():
                fail(f"{tool} not installed")
                continue
            usage = subprocess.run([str(tool), "--help"], capture_output=True).stdout.decode()
            for option in sorted(set(re.findall(r"^\s+(--[a-z-]+)", usage, re.M))):
                if option.replace("-", "\\-") not in text:
                    fail(f"{page}.1 does not describe {option}")
            codes = re.search(r"Exit codes:(.*)", usage, re.S).group(1)
            status = text[text.index(".SH EXIT STATUS"):].split(".SH", 2)[1]
            for code in re.findall(r"\b(\d) ", codes):
                if f".B {code}\n" not in status:
                    fail(f"{page}.1 does not give exit code {code}")
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
