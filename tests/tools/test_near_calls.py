#!/usr/bin/env python3
"""platform/dos/near_calls.py on small made-up modules: which calls and returns become
16-bit, which must stay 32-bit, and the cases it refuses."""
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "platform", "dos", "near_calls.py")

# The IR's signatures: `inreg` marks an argument passed in a register.
MODULE = """\
define internal x86_stdcallcc void @near(i8* inreg %0, i16 inreg zeroext %1) #0 {
define internal x86_stdcallcc zeroext i1 @stackArg(i8 inreg %0, i8 inreg %1, i8 inreg %2, i8 zeroext %3) #0 {
define internal x86_stdcallcc void @tailToWide(i8 inreg %0) #0 {
define internal x86_stdcallcc void @caller() #0 {
define dso_local x86_stdcallcc void @entry() #0 {
define internal x86_stdcallcc void @variadic(i8 inreg %0, ...) #0 {
"""


def function(name, *body, globl=False):
    lines = [f"\t.globl\t{name}"] if globl else []
    lines += [f"\t.type\t{name},@function", f"{name}:"]
    lines += [f"\t{line}" for line in body]
    lines += [f".Lfunc_end_{name}:", f"\t.size\t{name}, .Lfunc_end_{name}-{name}"]
    return lines


def table(*names, section=".rodata"):
    return [f"\t.section\t{section},\"a\",@progbits", "kTable:"] + [f"\t.long\t{n}" for n in names]


BASE = (
    ["\t.text", "\t.code16"]
    + function("near", "movb\t$1, %al", "retl")
    + function("stackArg", "movb\t4(%esp), %al", "retl\t$4")
    + function("tailToWide", "jmp\tstackArg                # TAILCALL")
    + function("variadic", "retl")
    + function("caller", "calll\tnear", "calll\tstackArg", "calll\ttailToWide", "calll\tvariadic",
               "calll\tinterruptEntry", "calll\t*kTable(,%ecx,4)", "retl")
    + function("entry", "calll\tcaller", "retl", globl=True)
)

CASES = [
    # name, assembly lines, expected lines in the output (or None: the script must refuse)
    ("register arguments only: callw and retw",
     BASE + table("near", "caller"),
     ["\tcallw\tnear", "\tcallw\tcaller", "\tcallw\t*kTable(,%ecx,4)"]),
    ("a stack argument keeps calll and retl $n",
     BASE + table("near"),
     ["\tcalll\tstackArg", "\tretl\t$4"]),
    ("a tail call into a 32-bit routine keeps its caller 32-bit",
     BASE + table("near"),
     ["\tcalll\ttailToWide"]),
    ("variadic routines, global routines and routines outside the module stay 32-bit",
     BASE + table("near"),
     ["\tcalll\tvariadic", "\tcalll\tinterruptEntry", "\tretl"]),
    ("a debug section's reference takes no address",
     BASE + table("near") + table("stackArg", section=".debug_info"),
     ["\tcallw\t*kTable(,%ecx,4)"]),
    ("a pointer table that mixes both conventions is refused",
     BASE + table("near", "stackArg"),
     None),
    ("a jump through a pointer is refused",
     BASE + function("jumper", "jmpl\t*%eax") + table("near"),
     None),
]


def run(assembly):
    with tempfile.TemporaryDirectory() as work:
        module, source, target = (os.path.join(work, n) for n in ("m.ll", "in.s", "out.s"))
        open(module, "w").write(MODULE)
        open(source, "w").write("\n".join(assembly) + "\n")
        done = subprocess.run([sys.executable, SCRIPT, module, source, target],
                              capture_output=True, text=True)
        return (open(target).read().split("\n") if done.returncode == 0 else None), done.stderr


def main():
    failures = 0
    for name, assembly, expected in CASES:
        output, stderr = run(assembly)
        if expected is None:
            ok = output is None and "near_calls:" in stderr
        else:
            ok = output is not None and all(line in output for line in expected)
            # Whatever else happens, the entry keeps its 32-bit return for the start-up code.
            if ok:
                entry = output[output.index("entry:") + 1:output.index(".Lfunc_end_entry:")]
                ok = entry == ["\tcallw\tcaller", "\tretl"]
        print(("ok   " if ok else "FAIL ") + name)
        if not ok:
            failures += 1
            print(stderr if output is None else "\n".join(output))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
