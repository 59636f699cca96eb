#!/usr/bin/python3
"""Takes a picture of the web page in headless Chromium: the example catalogue with the
keys of tools/screenshot_keys.txt typed but its last (Esc), as tools/screenshot.sh shows
it: every group open, the cursor on a marked title. Run by tools/web_screenshot.sh.

usage: web_screenshot.py BUILD OUT.PNG
"""
from __future__ import annotations

import base64
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]


def main(argv: list[str]) -> int:
    build, out = Path(argv[1]).resolve(), Path(argv[2]).resolve()
    keys = subprocess.run([str(build / "tests" / "web" / "scenario-keys"), str(ROOT / "tools" / "screenshot_keys.txt")],
                          check=True, capture_output=True, text=True).stdout.split()
    chromium = shutil.which("chromium")
    if not chromium:
        raise SystemExit("chromium not found: run tools/setup.sh")
    with tempfile.TemporaryDirectory() as work:
        job = {
            "page": (build / "web" / "index.html").as_uri(),
            "chromium": chromium,
            "screenshot": {"files": {"TESSARIX.INI": base64.b64encode((ROOT / "examples" / "TESSARIX.INI").read_bytes())
                                     .decode("ascii")},
                           "keys": [int(key, 16) for key in keys[:-1]], "viewport": {"width": 1130, "height": 500},
                           "out": str(out)},
            "summary": str(Path(work) / "summary.json"),
        }
        job_file = Path(work) / "job.json"
        job_file.write_text(json.dumps(job))
        subprocess.run(["node", str(ROOT / "tests" / "web" / "drive_page.mjs"), str(job_file)], check=True, cwd=ROOT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
