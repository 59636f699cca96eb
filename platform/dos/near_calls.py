#!/usr/bin/env python3
"""Rewrites the compiler's assembly for TESSARIX.COM so that calls between the compiled
routines push a 16-bit return address (callw/retw) instead of a 32-bit one (calll/retl).
usage: near_calls.py MODULE.ll IN.s OUT.s [NEAR.txt]

NEAR.txt, when given, gets the names of the rewritten routines, one a line, for the check
of the linked image (check_near_calls.py).

Why: clang's real-mode code is 32-bit code behind size prefixes, so every call is a
six-byte calll and every return a two-byte retl, although the whole program lives in one
64 KB segment and IP is 16 bits wide. A callw is three bytes and a retw one.

When it is safe: a routine reads nothing above its return address unless it takes
arguments on the stack, which the module's IR tells: under -mregparm=3 an argument passed
in a register is marked inreg. A routine with an argument on the stack (or a variadic one)
keeps the 32-bit convention, as do the module's global routines, which code outside it may
call (the start-up code's calll of tessarixMain), and everything outside the module
(interruptEntry has a convention of its own). A tail call (a jump to a routine) returns
with the target's ret, so both ends of one are kept in the same convention; calls through
a pointer table use the convention of the routines whose address is taken, which must
agree. References from debug sections do not count as taking an address.

What it refuses, with a message and a failed build, rather than guess: a routine whose
calling convention in the IR is not the one this relies on (x86_stdcallcc, which -mrtd
gives every routine; with another, "inreg" and the callee's clean-up mean something else),
and in a routine it would rewrite any return but a plain `retl` (a `retl $N` removes stack
arguments the IR did not show, and dropping its operand would corrupt the stack on DOS;
any other form is one this script was never shown).
"""
import re
import sys

FUNCTION = re.compile(r"^\s*\.type\s+([^,\s]+),\s*@function")
GLOBAL = re.compile(r"^\s*\.globl\s+(\S+)")
SECTION = re.compile(r"^\s*\.section\s+([^,\s]+)")
LABEL = re.compile(r"^([^\s:#]+):")
DIRECT = re.compile(r"^(\s+)(calll|jmp|jmpl|j[a-z]+)(\s+)([^\s*#][^\s#]*)(.*)$")
INDIRECT_CALL = re.compile(r"^(\s+)calll(\s+\*.*)$")
INDIRECT_JUMP = re.compile(r"^\s+jmpl?\s+\*(.*)$")
RET = re.compile(r"^(\s+)retl(\s*)(#.*)?$")
ANY_RETURN = re.compile(r"^\s+(l?ret[lwq]?|iret[lwdq]?|sysret\w*)\b")
SYMBOL = re.compile(r"[A-Za-z_.$][\w.$]*")
DEFINE = re.compile(r"^define .*?@([\w.$]+)\((.*)$")
CONVENTION = "x86_stdcallcc"


def parameters(text):
    """The parameter list at the start of `text` (just after its "("), split at top level."""
    depth, part, parts = 0, "", []
    for ch in text:
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            if depth == 0:
                break
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(part.strip())
            part = ""
        else:
            part += ch
    if part.strip():
        parts.append(part.strip())
    return parts


def fail(message):
    raise SystemExit(f"near_calls: {message}")


def stackArgumentRoutines(module):
    """Routines of the module that take at least one argument on the stack. Refuses a
    routine defined with another calling convention than the assumed one."""
    found = set()
    for line in open(module):
        define = DEFINE.match(line)
        if define:
            head = line[: define.start(1)]
            if f" {CONVENTION} " not in head:
                fail(f"{define.group(1)} is not defined {CONVENTION} in the IR (is -mrtd gone, "
                     "or has the compiler changed?); its calls cannot be rewritten safely")
            params = parameters(define.group(2))
            if any(p == "..." or " inreg" not in f" {p}" for p in params):
                found.add(define.group(1))
    return found


def main():
    module, source, target = sys.argv[1], sys.argv[2], sys.argv[3]
    nearList = sys.argv[4] if len(sys.argv) > 4 else None
    lines = open(source).read().split("\n")
    functions = {m.group(1) for m in map(FUNCTION.match, lines) if m}
    globalNames = {m.group(1) for m in map(GLOBAL.match, lines) if m}

    # One pass to learn each routine's tail calls and which routines' addresses are taken.
    owner = [None] * len(lines)
    current = None
    debugInfo = False
    body = {f: {"tail": set()} for f in functions}
    addressTaken = set()
    for i, line in enumerate(lines):
        label = LABEL.match(line)
        if label and label.group(1) in functions:
            current = label.group(1)
        elif line.startswith(".Lfunc_end"):
            current = None
        owner[i] = current
        code = line.split("#", 1)[0]
        section = SECTION.match(code)
        if section:
            debugInfo = section.group(1).startswith(".debug")
        direct = DIRECT.match(code)
        if direct and current and direct.group(4) in functions and direct.group(2) != "calll":
            body[current]["tail"].add(direct.group(4))
        jump = INDIRECT_JUMP.match(code)
        if jump and current and ".LJTI" not in jump.group(1):
            fail(f"{current} jumps through a pointer; not handled")
        if debugInfo or direct or label or code.lstrip().startswith((".type", ".size", ".globl", ".p2align", ".section")):
            continue
        addressTaken |= functions.intersection(SYMBOL.findall(code))

    wide = (stackArgumentRoutines(module) | globalNames) & functions
    changed = True
    while changed:   # a tail call joins its two ends
        changed = False
        for f, b in body.items():
            for t in b["tail"]:
                if (f in wide) != (t in wide):
                    wide |= {f, t}
                    changed = True
    if addressTaken & wide and addressTaken - wide:
        fail("routines called through pointers differ in convention: " + ", ".join(sorted(addressTaken & wide)))
    indirectNear = not (addressTaken & wide)

    out = []
    for i, line in enumerate(lines):
        direct = DIRECT.match(line)
        indirect = INDIRECT_CALL.match(line)
        ret = RET.match(line)
        if direct and direct.group(2) == "calll" and direct.group(4) in functions \
                and direct.group(4) not in wide:
            line = f"{direct.group(1)}callw{direct.group(3)}{direct.group(4)}{direct.group(5)}"
        elif indirect and indirectNear:
            line = f"{indirect.group(1)}callw{indirect.group(2)}"
        elif owner[i] and owner[i] not in wide and ANY_RETURN.match(line.split("#", 1)[0]):
            if not ret:
                fail(f"{owner[i]} returns with `{line.strip()}`, which a routine called with callw "
                     "must not; only a plain retl becomes retw")
            line = f"{ret.group(1)}retw{ret.group(2)}{ret.group(3) or ''}"
        out.append(line)
    open(target, "w").write("\n".join(out))
    if nearList:
        open(nearList, "w").write("".join(f"{f}\n" for f in sorted(functions - wide)))


if __name__ == "__main__":
    main()
