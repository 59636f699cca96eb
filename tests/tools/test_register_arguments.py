#!/usr/bin/env python3
"""platform/dos/register_arguments.py on a small made-up module: which routines get their
stack arguments in registers, at the definition and at every call, and which keep them.

usage: test_register_arguments.py"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "platform", "dos", "register_arguments.py")

MODULE = """\
@g = internal global [4 x i8] zeroinitializer
@table = internal constant [1 x void (i8, i8)*] [void (i8, i8)* @taken]
define internal x86_stdcallcc i16 @moved(i16 inreg noundef zeroext %0, i8 noundef zeroext %1) #0 {
define internal x86_stdcallcc void @four(i8 inreg %0, i8 inreg %1, i8 inreg %2, i8 zeroext %3) #0 {
define internal x86_stdcallcc void @taken(i8 inreg %0, i8 zeroext %1) #0 {
define dso_local x86_stdcallcc void @visible(i8 inreg %0, i8 zeroext %1) #0 {
define internal x86_stdcallcc void @byValue(i8 inreg %0, %struct.S* byval(%struct.S) align 4 %1) #0 {
define internal x86_stdcallcc void @wide(i64 %0) #0 {
define internal x86_stdcallcc void @caller() #0 {
  %1 = tail call x86_stdcallcc i16 @moved(i16 inreg noundef zeroext ptrtoint (i8* getelementptr ([4 x i8], [4 x i8]* @g, i16 0, i16 1) to i16), i8 noundef zeroext 93) #1, !dbg !7
  call x86_stdcallcc void @four(i8 inreg 1, i8 inreg 2, i8 inreg 3, i8 zeroext 4)
  call x86_stdcallcc void @taken(i8 inreg 1, i8 zeroext 2)
  call x86_stdcallcc void @visible(i8 inreg 1, i8 zeroext 2)
  call x86_stdcallcc void @wide(i64 7)
!7 = !DILocation(line: 1, scope: !8, inlinedAt: @moved)
"""

# Each routine's definition and calls after the rewrite: the parts that must (or must
# not) have changed.
EXPECTED = [
    ("a routine whose arguments all fit in the free registers", True,
     ["@moved(i16 inreg noundef zeroext %0, i8 inreg noundef zeroext %1)",
      "@moved(i16 inreg noundef zeroext ptrtoint (i8* getelementptr ([4 x i8], [4 x i8]* @g, i16 0, "
      "i16 1) to i16), i8 inreg noundef zeroext 93) #1, !dbg !7"]),
    ("four arguments, one more than there are registers", False,
     ["@four(i8 inreg %0, i8 inreg %1, i8 inreg %2, i8 zeroext %3)",
      "@four(i8 inreg 1, i8 inreg 2, i8 inreg 3, i8 zeroext 4)"]),
    ("a routine whose address is taken", False,
     ["@taken(i8 inreg %0, i8 zeroext %1)", "@taken(i8 inreg 1, i8 zeroext 2)"]),
    ("a routine that code outside the module may call", False,
     ["@visible(i8 inreg %0, i8 zeroext %1)", "@visible(i8 inreg 1, i8 zeroext 2)"]),
    ("an argument passed by value in memory", False,
     ["@byValue(i8 inreg %0, %struct.S* byval(%struct.S) align 4 %1)"]),
    ("an argument wider than a register", False, ["@wide(i64 %0)", "@wide(i64 7)"]),
]


def main():
    with tempfile.TemporaryDirectory() as work:
        source, target = os.path.join(work, "in.ll"), os.path.join(work, "out.ll")
        with open(source, "w") as f:
            f.write(MODULE)
        subprocess.run([sys.executable, SCRIPT, source, target], check=True)
        out = open(target).read()
    failures = [what for what, _, texts in EXPECTED if not all(t in out for t in texts)]
    if "!DILocation(line: 1, scope: !8, inlinedAt: @moved)" not in out:
        failures.append("debug information is left as it is")
    if len(out.split("\n")) != len(MODULE.split("\n")):
        failures.append("the module keeps its lines")
    for what in failures:
        print(f"FAIL {what}")
    if failures:
        print(out)
        return 1
    print(f"ok   {len(EXPECTED) + 2} cases")
    return 0


if __name__ == "__main__":
    sys.exit(main())
