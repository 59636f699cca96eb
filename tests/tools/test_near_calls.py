#!/usr/bin/env python3
"""platform/dos/near_calls.py on small made-up modules: which calls and returns become
16-bit, which must stay 32-bit, and the cases it refuses, one case per refused form.
With --compiler CLANG++ also on a small real module compiled by that compiler as
TESSARIX.COM is, linked and checked by check_near_calls.py, which must also catch a
rewrite list that does not match the image.

usage: test_near_calls.py [--compiler CLANG++]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DOS = os.path.join(HERE, "..", "..", "platform", "dos")
SCRIPT = os.path.join(DOS, "near_calls.py")
CHECK = os.path.join(DOS, "check_near_calls.py")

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
    # name, assembly lines, expected lines in the output (None: the script must refuse; a
    # text: it must refuse with that in its message), and the IR when not MODULE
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
    ("a retl $4 in a routine it would rewrite is refused",
     [line.replace("movb\t$1, %al", "movb\t$1, %al\n\tretl\t$4") for line in BASE] + table("near"),
     "near returns with `retl\t$4`"),
    ("a far or interrupt return in a routine it would rewrite is refused",
     [line.replace("movb\t$1, %al", "movb\t$1, %al\n\tlretl") for line in BASE] + table("near"),
     "near returns with `lretl`"),
    ("a routine of another calling convention in the IR is refused",
     BASE + table("near"),
     "near is not defined x86_stdcallcc", MODULE.replace("define internal x86_stdcallcc void @near",
                                                         "define internal fastcc void @near")),
    ("a routine without the assumed convention (no -mrtd) is refused",
     BASE + table("near"),
     "caller is not defined x86_stdcallcc", MODULE.replace("define internal x86_stdcallcc void @caller",
                                                           "define internal void @caller")),
]


def run(assembly, ir=MODULE):
    with tempfile.TemporaryDirectory() as work:
        module, source, target = (os.path.join(work, n) for n in ("m.ll", "in.s", "out.s"))
        open(module, "w").write(ir)
        open(source, "w").write("\n".join(assembly) + "\n")
        done = subprocess.run([sys.executable, SCRIPT, module, source, target],
                              capture_output=True, text=True)
        return (open(target).read().split("\n") if done.returncode == 0 else None), done.stderr


def main():
    failures = 0
    for name, assembly, expected, *ir in CASES:
        output, stderr = run(assembly, *ir)
        if expected is None or isinstance(expected, str):
            ok = output is None and f"near_calls: {expected or ''}" in stderr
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
    if len(sys.argv) > 1:
        # A --compiler whose value went missing (an unset CMake variable) would quietly
        # leave out the one case on a real module.
        if len(sys.argv) != 3 or sys.argv[1] != "--compiler" or not sys.argv[2]:
            sys.exit(__doc__)
        failures += real_module(sys.argv[2])
    sys.exit(1 if failures else 0)


# A module as the program's: register arguments, a routine with a stack argument (so a
# retl $4), a tail call, a pointer table, a global entry called from assembly.
REAL_SOURCE = r"""
#include <stdint.h>
[[gnu::noinline]] static uint8_t twice(uint8_t a) { return uint8_t(a * 2); }
[[gnu::noinline]] static uint8_t four(uint8_t a, uint8_t b, uint8_t c, uint8_t d) { return uint8_t(a + b + c + d); }
[[gnu::noinline]] static uint8_t viaTail(uint8_t a) { return twice(uint8_t(a + 1)); }
[[gnu::noinline]] static uint8_t one(uint8_t a) { return uint8_t(a + 1); }
[[gnu::noinline]] static uint8_t two(uint8_t a) { return uint8_t(a + 2); }
static uint8_t (*const table[])(uint8_t) = {one, two};
volatile uint8_t sink;
extern "C" void moduleEntry() {
    sink = twice(sink);
    sink = four(sink, 1, 2, sink);
    sink = viaTail(sink);
    sink = table[sink & 1](sink);
}
"""
REAL_START = """\
    .code16
    .section .com_entry, "ax"
    .globl _start
_start:
    movzwl  %sp, %esp
    calll   moduleEntry
    movw    $0x4C00, %ax
    int     $0x21
"""
REAL_SCRIPT = """\
OUTPUT_FORMAT(binary)
SECTIONS {
    . = 0x100;
    .text : { KEEP(*(.com_entry)) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    .bss (NOLOAD) : { *(.bss .bss.*) *(COMMON) }
    /DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) }
}
"""
FLAGS = ["-m16", "-march=i386", "-Oz", "-mregparm=3", "-mrtd", "-mstack-alignment=4", "-ffreestanding",
         "-fno-exceptions", "-fno-rtti", "-fno-pic", "-fno-asynchronous-unwind-tables", "-fno-stack-protector",
         "-fcf-protection=none", "-nostdlib", "-std=c++20", "-ffunction-sections"]


def real_module(compiler):
    """0 when the real compiler's module is rewritten as expected and the image checks out."""
    ld = shutil.which("ld.bfd") or shutil.which("ld")
    objdump = shutil.which("objdump")
    with tempfile.TemporaryDirectory() as work:
        def path(name):
            return os.path.join(work, name)
        open(path("m.cpp"), "w").write(REAL_SOURCE)
        open(path("start.S"), "w").write(REAL_START)
        open(path("com.ld"), "w").write(REAL_SCRIPT)
        steps = [
            [compiler, *FLAGS, "-S", "-emit-llvm", path("m.cpp"), "-o", path("m.ll")],
            [compiler, *FLAGS, "-S", path("m.cpp"), "-o", path("m.s")],
            [sys.executable, SCRIPT, path("m.ll"), path("m.s"), path("near.s"), path("near.txt")],
            [compiler, "-m16", "-march=i386", "-c", path("near.s"), "-o", path("m.o")],
            [compiler, "-m16", "-march=i386", "-c", path("start.S"), "-o", path("start.o")],
            [ld, "-m", "elf_i386", "-T", path("com.ld"), "-Map", path("m.map"), "-o", path("M.COM"),
             path("start.o"), path("m.o")],
            [sys.executable, CHECK, path("M.COM"), path("m.map"), path("near.txt"), objdump],
        ]
        for step in steps:
            done = subprocess.run(step, capture_output=True, text=True)
            if done.returncode != 0:
                print(f"FAIL real module with {compiler}: {' '.join(step[:3])}...\n{done.stdout}{done.stderr}")
                return 1
        rewritten = open(path("near.s")).read()
        near = set(open(path("near.txt")).read().split())
        expected = [
            ("register-argument routines are rewritten", {"_ZL5twiceh", "_ZL3oneh", "_ZL3twoh"} <= near),
            ("the stack-argument routine keeps calll and its retl $4",
             "_ZL4fourhhhh" not in near and re.search(r"retl\s+\$4", rewritten) is not None),
            ("the global entry keeps its 32-bit return", "moduleEntry" not in near),
        ]
        failures = 0
        for name, ok in expected:
            print(("ok   " if ok else "FAIL ") + f"real module with {compiler}: {name}")
            failures += not ok
        # The image check must notice a rewritten routine that the list leaves out.
        open(path("short.txt"), "w").write("".join(f"{n}\n" for n in sorted(near)[1:]))
        done = subprocess.run([sys.executable, CHECK, path("M.COM"), path("m.map"), path("short.txt"), objdump],
                              capture_output=True, text=True)
        ok = done.returncode != 0 and "check_near_calls:" in done.stderr
        print(("ok   " if ok else "FAIL ") + "the image check refuses a list that does not match the image")
        return failures + (not ok)


if __name__ == "__main__":
    main()
