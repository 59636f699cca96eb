# Builds TESSARIX.COM: the portable core and platform/dos compiled for real mode and
# linked into one .COM image, as part of the default build.
#
# clang++ builds it: the whole program is optimised as one module (add_com_image's
# WHOLE_PROGRAM, markedly smaller than file by file), and the stack-depth check reads
# clang's -fstack-usage files, whose names are the symbols. Without clang++, llvm-link and
# opt there is no TESSARIX.COM and the configuration fails, rather than the scenarios
# quietly running on one target only.

include(${CMAKE_CURRENT_LIST_DIR}/com_image.cmake)

# The one lookup of clang++: the fuzzers (tests/) and the benchmark use it too.
find_program(TESSARIX_CLANGXX NAMES clang++-14 clang++
  DOC "clang++ for TESSARIX.COM, the fuzzers and the benchmark")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(NOT TESSARIX_CLANGXX)
  message(FATAL_ERROR "clang++ (Debian package clang) is needed for TESSARIX.COM")
endif()

set(TESSARIX_DOS_DIR ${CMAKE_SOURCE_DIR}/platform/dos)

# The rewrite to 16-bit calls (near_calls.py) reads the compiler's assembly and IR, so it
# is verified for one clang: another major version is used only once the rewrite's own
# tests pass with it, here at configure time.
set(TESSARIX_NEAR_CALLS_CLANG 14)
execute_process(COMMAND ${TESSARIX_CLANGXX} -dumpversion OUTPUT_VARIABLE dosClangVersion
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "^[0-9]+" dosClangMajor "${dosClangVersion}")
if(dosClangMajor STREQUAL TESSARIX_NEAR_CALLS_CLANG)
  message(STATUS "TESSARIX.COM: 16-bit call rewrite verified with clang ${TESSARIX_NEAR_CALLS_CLANG}")
else()
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/test_near_calls.py
                          --compiler ${TESSARIX_CLANGXX}
                  RESULT_VARIABLE nearCallsTests OUTPUT_VARIABLE nearCallsOutput ERROR_VARIABLE nearCallsOutput)
  if(NOT nearCallsTests EQUAL 0)
    message(FATAL_ERROR "TESSARIX.COM: the 16-bit call rewrite is verified with clang "
            "${TESSARIX_NEAR_CALLS_CLANG}, and its tests fail with clang ${dosClangVersion}:\n${nearCallsOutput}")
  endif()
  message(STATUS "TESSARIX.COM: 16-bit call rewrite verified with clang ${TESSARIX_NEAR_CALLS_CLANG}; "
          "its tests pass with clang ${dosClangVersion}")
endif()

# Real mode on a 386: 32-bit registers behind size prefixes, one 64 KB segment, no runtime.
# Arguments travel in registers (-mregparm=3), a callee removes its own stack arguments
# (-mrtd) and the stack is kept 4-byte aligned only: all three make the code markedly
# smaller, and every routine, the assembly ones included, is built for this convention.
# -fstack-usage and one section per function feed the stack-depth check (a function's
# address in a table then names the function).
set(TESSARIX_DOS_CXX_FLAGS
  -m16 -march=i386 -Oz -mregparm=3 -mrtd -mstack-alignment=4
  -ffreestanding -fno-exceptions -fno-rtti -fno-pic -fno-asynchronous-unwind-tables
  -fno-stack-protector -fno-threadsafe-statics -fcf-protection=none -nostdlib
  -std=c++20 -fstack-usage -ffunction-sections
  -I${CMAKE_SOURCE_DIR}
  ${TESSARIX_CORE_WARNINGS})

# Code generation tuned for 16-bit code, where a 32-bit operation costs a prefix byte:
# byte and word instructions are not widened to 32 bits (a fix for partial-register
# stalls on later CPUs), the LEA reuse pass is off (its 32-bit address arithmetic is
# longer than what it replaces), and blocks of one instruction are merged too. Loop
# strength reduction and machine loop-invariant code motion are off as well: they trade
# an index for 32-bit pointers and hoisted values, which cost prefixes and spill slots
# here. The benchmark's baseline loop is compiled with these flags too.
set(TESSARIX_DOS_CODEGEN_FLAGS
  -mllvm -fixup-byte-word-insts=false -mllvm -disable-x86-lea-opt -mllvm -tail-merge-size=1
  -mllvm -disable-lsr -mllvm -disable-machine-licm)

file(GLOB TESSARIX_DOS_SOURCES CONFIGURE_DEPENDS
  ${TESSARIX_DOS_DIR}/*.cpp
  ${TESSARIX_DOS_DIR}/*.S)
list(REMOVE_ITEM TESSARIX_DOS_SOURCES ${TESSARIX_DOS_DIR}/startup.S)

set(TESSARIX_COM ${CMAKE_BINARY_DIR}/TESSARIX.COM)
add_com_image(tessarix_com
  OUTPUT ${TESSARIX_COM}
  LINKER_SCRIPT ${TESSARIX_DOS_DIR}/tessarix_com.ld
  STARTUP ${TESSARIX_DOS_DIR}/startup.S
  SOURCES ${TESSARIX_CORE_SOURCES} ${TESSARIX_DOS_SOURCES}
  COMPILER ${TESSARIX_CLANGXX}
  FLAGS ${TESSARIX_DOS_CXX_FLAGS}
  OBJECT_DIR ${CMAKE_BINARY_DIR}/dos
  # Called from startup.S, and by the code generator on its own.
  WHOLE_PROGRAM tessarixMain memcpy memset memmove memcmp
  # The 386 has no CMOV, so a select of two values becomes a branch all the same: the
  # optimiser may compute only one instruction of an if's two arms ahead to form one
  # (instead of 4).
  OPT_FLAGS -two-entry-phi-node-folding-threshold=1
  CODEGEN_FLAGS ${TESSARIX_DOS_CODEGEN_FLAGS}
  # Arguments that the optimiser's dropped neighbours left on the stack go into the
  # registers that became free.
  REGISTER_ARGUMENTS ${TESSARIX_DOS_DIR}/register_arguments.py
  # Calls between the compiled routines push a 16-bit return address: 3 bytes less a call.
  NEAR_CALLS ${TESSARIX_DOS_DIR}/near_calls.py
  # The linked image proves the rewrite: every callw reaches a routine that ends in retw.
  NEAR_CHECK ${TESSARIX_DOS_DIR}/check_near_calls.py
  NEAR_BY_HAND interruptEntry
  STACK_CHECK ${TESSARIX_DOS_DIR}/stack_depth.py)

# HIER.COM, which MENU.BAT runs to learn its own drive and directory (see programs/hier/).
add_com_image(hier_com
  OUTPUT ${CMAKE_BINARY_DIR}/HIER.COM
  LINKER_SCRIPT ${CMAKE_SOURCE_DIR}/programs/hier/hier_com.ld
  STARTUP ${CMAKE_SOURCE_DIR}/programs/hier/hier.S
  COMPILER ${TESSARIX_CLANGXX})
