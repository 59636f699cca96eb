#!/usr/bin/env python3
"""Checks the linked TESSARIX.COM against near_calls.py's rewrite, from its disassembly:
every 16-bit call (callw) lands at the start of a rewritten routine, a rewritten routine
is reached by no 32-bit call (calll) and by no jump from a routine that is not rewritten,
and it returns only with a plain 16-bit ret (retw); a routine that is not rewritten
returns with no retw. A wrong pairing would pop a return address of the wrong width on
DOS, so the build stops instead.

usage: check_near_calls.py IMAGE.COM IMAGE.map NEAR.txt OBJDUMP [ROUTINE...]

ROUTINE: assembly routines written to be called with callw (interruptEntry).
The routines' places come from the link map (one section per compiled routine,
.text.NAME; an assembly object's routines by their global symbols); the image is
disassembled as 16-bit code from 0100h.
"""
import bisect
import re
import subprocess
import sys

SECTION = re.compile(r"^ \.text(?:\.(\S+))?\s*$|^ \.text(?:\.(\S+))?\s+(0x[0-9a-fA-F]+)\s+(0x[0-9a-fA-F]+)\s+(\S+)")
PLACE = re.compile(r"^\s+(0x[0-9a-fA-F]+)\s+(0x[0-9a-fA-F]+)\s+(\S+)")
SYMBOL = re.compile(r"^\s+(0x[0-9a-fA-F]+)\s+([A-Za-z_.$][\w.$]*)\s*$")
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\s+((?:[0-9a-f]{2} )+)\s*(\S+)\s*(.*)$")
DIRECT_TARGET = re.compile(r"^0x([0-9a-f]+)$")


def routines(map_text):
    """(start, end, name) of every routine in the image's code sections, in address order."""
    sections = []   # [start, end, name, symbols]
    pending = None
    # The start-up code's section counts as assembly code like any other.
    for line in map_text.replace("\n .com_entry", "\n .text").splitlines():
        section = SECTION.match(line)
        if section:
            pending = section.group(1) or section.group(2) or ""
            if section.group(3):
                sections.append([int(section.group(3), 16), int(section.group(3), 16) + int(section.group(4), 16),
                                 pending, []])
                pending = None
            continue
        place = PLACE.match(line)
        if pending is not None and place:
            start = int(place.group(1), 16)
            sections.append([start, start + int(place.group(2), 16), pending, []])
            pending = None
            continue
        symbol = SYMBOL.match(line)
        if symbol and sections and sections[-1][0] <= int(symbol.group(1), 16) < sections[-1][1]:
            sections[-1][3].append((int(symbol.group(1), 16), symbol.group(2)))
        elif not line.startswith("  "):
            pending = None
    found = []
    for start, end, name, symbols in sections:
        if start == end:
            continue
        if name:   # one compiled routine
            found.append((start, end, name))
            continue
        # An assembly object: its routines begin at its global symbols.
        marks = sorted(set(symbols)) or [(start, "(code)")]
        for i, (at, symbol) in enumerate(marks):
            found.append((at, marks[i + 1][0] if i + 1 < len(marks) else end, symbol))
    return sorted(found)


def disassemble(objdump, image, start, end):
    out = subprocess.run([objdump, "-D", "-b", "binary", "-m", "i8086", "--adjust-vma=0x100",
                          f"--start-address={start:#x}", f"--stop-address={end:#x}", image],
                         capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        match = INSTRUCTION.match(line)
        if match:
            yield int(match.group(1), 16), match.group(2).split(), match.group(3), match.group(4).strip()


def problems(image, map_text, near, objdump):
    code = routines(map_text)
    starts = [r[0] for r in code]
    byStart = {r[0]: r[2] for r in code}
    nearStarts = {r[0] for r in code if r[2] in near}
    missing = near - {r[2] for r in code}
    found = [f"{name}: rewritten, but not in the link map" for name in sorted(missing)]

    def owner(address):
        i = bisect.bisect_right(starts, address) - 1
        return code[i] if i >= 0 and address < code[i][1] else None

    for address, data, mnemonic, operand in disassemble(objdump, image, code[0][0], code[-1][1]):
        here = owner(address)
        if here is None:
            continue
        name = here[2]
        isNear = name in near
        target = DIRECT_TARGET.match(operand.split()[0]) if operand else None
        target = int(target.group(1), 16) if target else None
        where = f"{address:#06x} in {name}"
        if mnemonic == "call" and target is not None and target not in nearStarts:
            found.append(f"{where}: callw to {target:#06x} ({byStart.get(target, 'not a routine start')}), "
                         "which returns with retl")
        elif mnemonic == "calll" and target in nearStarts:
            found.append(f"{where}: calll to {byStart[target]}, which returns with retw")
        elif mnemonic.startswith("j") and target is not None and not isNear:
            reached = owner(target)
            if reached and reached[2] in near:
                found.append(f"{where}: a routine that returns with retl jumps into {reached[2]}, which returns with retw")
        elif isNear and mnemonic.startswith(("ret", "lret", "iret")) and (mnemonic != "ret" or operand):
            found.append(f"{where}: returns with `{(mnemonic + ' ' + operand).strip()}`; only retw is right here")
        elif not isNear and mnemonic == "ret" and not operand:
            found.append(f"{where}: returns with retw, but it is called with calll")
    return found


def main():
    image, map_file, near_file, objdump = sys.argv[1:5]
    near = {line.strip() for line in open(near_file) if line.strip()} | set(sys.argv[5:])
    found = problems(image, open(map_file).read(), near, objdump)
    if found:
        for problem in found:
            print(f"check_near_calls: {problem}", file=sys.stderr)
        sys.exit(1)
    print(f"-- 16-bit calls and returns checked in the image: {len(near)} rewritten routines")


if __name__ == "__main__":
    main()
