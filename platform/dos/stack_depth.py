#!/usr/bin/env python3
"""Worst-case stack depth of TESSARIX.COM from the compiler's -fstack-usage files and the
call graph in the objects; fails when it leaves too little of the linker script's reserve
for the interrupt handlers of DOS, the BIOS and resident programs, which run on our stack.

usage: stack_depth.py LINKER_SCRIPT OBJDUMP OBJECT...
"""
import os
import re
import subprocess
import sys

ROOT = "tessarixMain"
RETURN_ADDRESS = 4            # at most: calll pushes 4 bytes, callw (near_calls.py) 2
INTERRUPT_HEADROOM = 1024     # kept free for handlers that interrupt the deepest chain
# Routines in assembly have no -fstack-usage line: their pushes, counted by hand.
ASSEMBLY_FRAMES = {
    # EBP, EBX, ECX, ESI, EDI, DS, ES, the far address, and the FLAGS, CS and IP of the
    # simulated INT; the service's own use is the handlers' headroom.
    "interruptEntry": 5 * 4 + 2 + 2 + 4 + 2 + 2 + 2,
}

CALL = re.compile(r"\t(call|jmp|j[a-z]+)\w*\s+([0-9a-f]+) <([^>+]+)(\+0x[0-9a-f]+)?>")
INDIRECT_CALL = re.compile(r"\t(call|jmp)\w*\s+\*")   # a jmp may be a tail call
RELOCATION = re.compile(r"R_386_(PC32|PC16|32|16)\s+([^\s+-]+)")
FUNCTION_START = re.compile(r"^[0-9a-f]+ <(.+)>:$")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


class CallGraph:
    def __init__(self):
        self.frame = dict(ASSEMBLY_FRAMES)   # function -> bytes of its own frame, pushes included
        self.calls = {}          # function -> functions it calls or jumps to
        self.callsIndirectly = set()
        self.addressTaken = set()

    def key(self, obj, name, local):
        # With -ffunction-sections a local function is reached through its section.
        if name.startswith(".text."):
            name = name[len(".text."):]
        # Names in anonymous namespaces repeat across objects; keep them apart.
        return (obj, name) if name in local else name

    def addObject(self, objdump, obj):
        local = set()
        for line in run(objdump, "-t", obj).splitlines():
            fields = line.split()
            if len(fields) >= 6 and fields[1] == "l" and "F" in fields[2:4]:
                local.add(fields[-1])
        stackUsage = obj[:-2] + ".su"
        if os.path.exists(stackUsage):
            for line in open(stackUsage):
                place, size, kind = line.rstrip("\n").split("\t")
                if kind != "static":
                    raise SystemExit(f"stack depth: {place} has a frame of variable size")
                self.frame[self.key(obj, place.rsplit(":", 1)[1], local)] = int(size)
        for line in run(objdump, "-r", obj).splitlines():
            match = RELOCATION.search(line)
            if match and match.group(1) in ("32", "16"):
                self.addressTaken.add(self.key(obj, match.group(2), local))

        current, target, afterCall = None, None, False

        def addEdge():
            if target is not None and target != current and not str(target).startswith("."):
                self.calls[current].add(target)

        # The objects hold 16-bit code, although they are ELF32.
        for line in run(objdump, "-dr", "-Mi8086", obj).splitlines():
            start = FUNCTION_START.match(line)
            if start:
                addEdge()
                current, target, afterCall = self.key(obj, start.group(1), local), None, False
                self.calls.setdefault(current, set())
                continue
            if current is None:
                continue
            relocation = RELOCATION.search(line)
            if relocation:
                # A relocation line belongs to the instruction above; on a call it names
                # the real target.
                if afterCall and relocation.group(1) in ("PC32", "PC16"):
                    target = self.key(obj, relocation.group(2), local)
                continue
            addEdge()
            target, afterCall = None, False
            call = CALL.search(line)
            if call:
                afterCall = True
                # Without an offset the target is the start of another function.
                target = None if call.group(4) else self.key(obj, call.group(3), local)
            if INDIRECT_CALL.search(line):
                self.callsIndirectly.add(current)
        addEdge()

    def deepest(self, root):
        for caller in self.callsIndirectly:
            self.calls[caller] |= {f for f in self.addressTaken if f in self.calls}
        depth, path = {}, {}

        def visit(function, active):
            if function in depth:
                return depth[function]
            if function in active:
                raise SystemExit(f"stack depth: recursion through {function}, no bound")
            best, bestPath = 0, []
            for callee in self.calls.get(function, ()):
                d = visit(callee, active | {function})
                if d > best:
                    best, bestPath = d, path[callee]
            depth[function] = self.frame.get(function, 0) + RETURN_ADDRESS + best
            path[function] = [function] + bestPath
            return depth[function]

        return visit(root, frozenset()), path[root]


def main():
    script, objdump, objects = sys.argv[1], sys.argv[2], sys.argv[3:]
    reserve = int(re.search(r"STACK_RESERVE\s*=\s*(\d+)", open(script).read()).group(1))
    graph = CallGraph()
    for obj in objects:
        graph.addObject(objdump, obj)
    if ROOT not in graph.calls:
        raise SystemExit(f"stack depth: {ROOT} not found")
    depth, path = graph.deepest(ROOT)
    names = [p[1] if isinstance(p, tuple) else p for p in path]
    demangled = run("c++filt", "-p", *names).split("\n")
    chain = " > ".join(n.replace("(anonymous namespace)::", "") for n in demangled if n)
    print(f"-- Deepest call chain: {depth} bytes of the {reserve}-byte stack reserve ({chain})")
    if depth + INTERRUPT_HEADROOM > reserve:
        raise SystemExit(f"stack depth: {depth} bytes leave less than {INTERRUPT_HEADROOM} "
                         f"of STACK_RESERVE for interrupt handlers; raise it in {script}")


if __name__ == "__main__":
    main()
