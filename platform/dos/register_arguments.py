#!/usr/bin/env python3
"""Moves the stack arguments of the module's own routines into registers where the
registers are free.
usage: register_arguments.py IN.ll OUT.ll

Why: under -mregparm=3 the front end passes a routine's first three arguments in EAX, EDX
and ECX (marked inreg in the IR) and the rest on the stack. The whole-program optimiser
then drops arguments that are the same at every call (deadargelim, after ipsccp has
propagated a constant table or buffer), but leaves the survivors where the original list
put them: a routine once called with four arguments and now with three still takes the
third on the stack, although a register is free. Each such argument costs a push at
every call and a load in the routine, and the routine keeps the 32-bit call (see
near_calls.py).

When it is safe: the routine is internal, so every call is in the module, and its address
is never taken, so every call names it. Both its definition and every call then get the
same inreg marks, which is all the code generator reads. Only routines whose arguments
all fit (at most three, none wider than 32 bits, none passed by value in memory) change.
"""
import re
import sys

DEFINE = re.compile(r"^define internal [^@]*@([\w.$]+)\(")
SCALAR = re.compile(r"^(i(8|16|32)|\S+\*)$")
MEMORY = re.compile(r"^(byval|sret|inalloca|preallocated)\b")
REGISTERS = 3


def split(text):
    """The argument list at the start of `text` (just after its "("): its parts split at
    top level, and the index of its closing ")"."""
    depth, start, parts = 0, 0, []
    for i, ch in enumerate(text):
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            if depth == 0:
                parts.append(text[start:i])
                return [p for p in parts if p.strip()], i
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    raise SystemExit("register_arguments: unbalanced argument list")


def movable(parts):
    if not parts or len(parts) > REGISTERS:
        return False
    words = [p.split() for p in parts]
    if all("inreg" in w for w in words):
        return False
    return all(SCALAR.match(w[0]) and not any(MEMORY.match(word) for word in w) for w in words)


def inRegisters(parts):
    out = []
    for p in parts:
        words = p.split()
        if "inreg" not in words:
            words.insert(1, "inreg")
        out.append(" ".join(words))
    return ", ".join(out)


def main():
    source, target = sys.argv[1], sys.argv[2]
    lines = open(source).read().split("\n")

    candidates = set()
    for line in lines:
        define = DEFINE.match(line)
        if define and movable(split(line[define.end():])[0]):
            candidates.add(define.group(1))

    # A name that appears anywhere but in its definition, a direct call or debug info has
    # its address taken: such a routine keeps its convention.
    use = re.compile(r"@([\w.$]+)")
    for line in lines:
        if line.startswith("!") or line.startswith("define "):
            continue
        for match in use.finditer(line):
            name = match.group(1)
            if name in candidates and not line[match.end():].startswith("("):
                candidates.discard(name)
            elif name in candidates and not re.search(r"\bcall\b[^@]*$", line[:match.start()]):
                candidates.discard(name)

    out = []
    for line in lines:
        for match in reversed(list(use.finditer(line))):
            if match.group(1) in candidates and line[match.end():].startswith("("):
                start = match.end() + 1
                parts, end = split(line[start:])
                line = line[:start] + inRegisters(parts) + line[start + end:]
        out.append(line)
    open(target, "w").write("\n".join(out))


if __name__ == "__main__":
    main()
