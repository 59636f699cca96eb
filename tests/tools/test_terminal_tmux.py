#!/usr/bin/env python3
"""The terminal menu in a real terminal, tmux, without anyone at it: at 80x24 it shows the size
message and ignores Enter; grown to 100x30 it shows the menu centred; the keypad's + and - open
and close the groups and keypad Enter starts a title, as the main keys do. tmux sends the
keypad's application-mode sequences, which its own terminal descriptions do not list, so this
runs once with each of the two that tmux offers.

usage: test_terminal_tmux.py TMUX TESSARIX
"""
from __future__ import annotations

import os
import shlex
import subprocess
import sys
import tempfile
import time
from pathlib import Path

INI = b"[+Gruppe]\r\n[Drin]\r\nDRIN.EXE\r\n[-]\r\n[Eins]\r\nEINS.EXE\r\n[Zwei]\r\nZWEI.EXE\r\n"
SIZE_MESSAGE = "needs at least 80x25, this one is 80x24"

failures: list[str] = []


def fail(what: str) -> None:
    failures.append(what)
    print("FAIL:", what)


class Tmux:
    def __init__(self, tmux: str, socket: str, env: dict[str, str]):
        self.base = [tmux, "-u", "-L", socket, "-f", "/dev/null"]
        self.env = env

    def __call__(self, *args: str) -> str:
        result = subprocess.run([*self.base, *args], capture_output=True, env=self.env, timeout=10)
        return result.stdout.decode("utf-8", "replace")

    def screen(self) -> list[str]:
        return self("capture-pane", "-p", "-t", "menu").split("\n")

    def wait_for(self, what: str, holds) -> list[str]:
        deadline = time.monotonic() + 10
        while True:
            rows = self.screen()
            if holds(rows):
                return rows
            if time.monotonic() > deadline:
                fail(f"{what}; the terminal shows:\n" + "\n".join(rows))
                return rows
            time.sleep(0.05)


def run(tmux_path: str, tessarix: str, terminal: str) -> None:
    with tempfile.TemporaryDirectory() as work:
        Path(work, "TESSARIX.INI").write_bytes(INI)
        env = dict(os.environ, LC_ALL="C.UTF-8", TMUX_TMPDIR=work)
        env.pop("TMUX", None)   # a server of our own, also when the tests run inside tmux
        tmux = Tmux(tmux_path, "tessarix-test", env)
        command = f"echo $TERM > terminal; {shlex.quote(tessarix)}; echo $? > exit-code"
        # The terminal type is fixed when the pane starts, so it is set before, in one go.
        tmux("start-server", ";", "set-option", "-g", "default-terminal", terminal, ";",
             "new-session", "-d", "-s", "menu", "-x", "80", "-y", "24", "-c", work, "sh", "-c", command)
        try:
            check_menu(tmux, Path(work), terminal)
        finally:
            tmux("kill-server")


def check_menu(tmux: Tmux, work: Path, terminal: str) -> None:
    tag = f"[{terminal}] "
    tmux.wait_for(tag + "the pane did not start", lambda r: (work / "terminal").exists())
    if (work / "terminal").read_text().strip() != terminal:
        fail(tag + f"the pane runs as {(work / 'terminal').read_text().strip()}")
    rows = tmux.wait_for(tag + "80x24: no size message", lambda r: any(SIZE_MESSAGE in row for row in r))
    message_rows = [row for row in rows if SIZE_MESSAGE in row]
    if message_rows and message_rows[0] != " " * 20 + SIZE_MESSAGE:
        fail(tag + f"size message not centred: {message_rows[0]!r}")

    tmux("send-keys", "-t", "menu", "Enter")
    time.sleep(0.3)
    if (work / "_RUN.BAT").exists() or (work / "exit-code").exists():
        fail(tag + "Enter at a window too small for the menu started a title")

    tmux("resize-window", "-t", "menu", "-x", "100", "-y", "30")
    # The frame's top left corner: screen row 2, column 4, moved by (30-25)/2 rows and (100-80)/2 columns.
    rows = tmux.wait_for(tag + "100x30: the menu is not centred",
                         lambda r: len(r) > 4 and r[4].startswith(" " * 10 + "░░░░┌"))
    if any(SIZE_MESSAGE in row for row in rows):
        fail(tag + "the size message stayed")
    if not all(row.startswith(" " * 10) or not row.strip() for row in rows):
        fail(tag + "something drawn left of the centred screen")

    tmux("send-keys", "-t", "menu", "KP+")
    tmux.wait_for(tag + "keypad + did not open the groups", lambda r: any("[-] Gruppe" in row for row in r))
    tmux("send-keys", "-t", "menu", "KP-")
    tmux.wait_for(tag + "keypad - did not close the groups", lambda r: any("[+] Gruppe" in row for row in r))

    tmux("send-keys", "-t", "menu", "Down")
    tmux.wait_for(tag + "Down did not reach the title", lambda r: any("► Eins" in row for row in r))
    tmux("send-keys", "-t", "menu", "KPEnter")
    deadline = time.monotonic() + 10
    while not (work / "exit-code").exists() and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(0.1)
    code = (work / "exit-code").read_text().strip() if (work / "exit-code").exists() else "none"
    launched = (work / "_RUN.BAT").read_bytes() if (work / "_RUN.BAT").exists() else None
    if code != "0" or launched != b"EINS.EXE\r\n":
        fail(tag + f"keypad Enter: exit code {code}, _RUN.BAT {launched!r}")


def main() -> int:
    tmux, tessarix = sys.argv[1], os.path.abspath(sys.argv[2])
    for terminal in ("tmux-256color", "screen"):
        run(tmux, tessarix, terminal)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
