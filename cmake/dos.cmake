# Builds TESSARIX.COM: the portable core and platform/dos compiled for real mode and
# linked into one .COM image, as part of the default build.
#
# The DOS objects are made by custom commands rather than a CMake target, so that none of
# the host compiler's flags leak in and the real-mode compiler can differ from the host's.
# clang++ -Oz makes the smaller image (about 4 % below g++ -Oz on this code); g++ works
# too and is used when clang++ is not found.

find_program(TESSARIX_DOS_CXX NAMES clang++ clang++-14 g++
  DOC "C++ compiler for the real-mode build of TESSARIX.COM")
find_program(TESSARIX_DOS_LD NAMES ld.bfd ld DOC "GNU ld for TESSARIX.COM")
find_program(TESSARIX_DOS_OBJDUMP NAMES objdump DOC "objdump for the stack-depth check")
find_package(Python3 COMPONENTS Interpreter)

if(NOT TESSARIX_DOS_CXX OR NOT TESSARIX_DOS_LD)
  message(WARNING "No compiler or GNU ld for the real-mode build: TESSARIX.COM is not built")
  return()
endif()

set(TESSARIX_DOS_DIR ${CMAKE_SOURCE_DIR}/platform/dos)
set(TESSARIX_DOS_OBJECT_DIR ${CMAKE_BINARY_DIR}/dos)
set(TESSARIX_COM ${CMAKE_BINARY_DIR}/TESSARIX.COM)
set(TESSARIX_COM_MAP ${CMAKE_BINARY_DIR}/TESSARIX.map)
set(TESSARIX_COM_SCRIPT ${TESSARIX_DOS_DIR}/tessarix_com.ld)

# Real mode on a 386: 32-bit registers behind size prefixes, one 64 KB segment, no runtime.
# Arguments travel in registers (-mregparm=3) and the stack is kept 4-byte aligned only:
# both make the code markedly smaller, and every routine, the assembly ones included,
# is built for this convention. -fstack-usage and one section per function feed the
# stack-depth check (a function's address in a table then names the function).
set(TESSARIX_DOS_CXX_FLAGS
  -m16 -march=i386 -Oz -mregparm=3
  -ffreestanding -fno-exceptions -fno-rtti -fno-pic -fno-asynchronous-unwind-tables
  -fno-stack-protector -fno-threadsafe-statics -fcf-protection=none -nostdlib
  -std=c++20 -fstack-usage -ffunction-sections
  -I${CMAKE_SOURCE_DIR}
  ${TESSARIX_WARNINGS})
get_filename_component(TESSARIX_DOS_CXX_NAME ${TESSARIX_DOS_CXX} NAME)
if(TESSARIX_DOS_CXX_NAME MATCHES "clang")
  list(APPEND TESSARIX_DOS_CXX_FLAGS -mstack-alignment=4)
else()
  list(APPEND TESSARIX_DOS_CXX_FLAGS -fomit-frame-pointer -mpreferred-stack-boundary=2)
endif()

file(GLOB TESSARIX_DOS_SOURCES CONFIGURE_DEPENDS
  ${TESSARIX_DOS_DIR}/*.cpp
  ${TESSARIX_DOS_DIR}/*.S)

set(TESSARIX_DOS_OBJECTS "")
foreach(source IN LISTS TESSARIX_CORE_SOURCES TESSARIX_DOS_SOURCES)
  # Objects mirror the source tree: app/startup.cpp and platform/dos/startup.S both exist.
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
  set(object ${TESSARIX_DOS_OBJECT_DIR}/${relative}.o)
  get_filename_component(objectDir ${object} DIRECTORY)
  if(source MATCHES "\\.S$")
    set(flags -m16 -march=i386)
  else()
    set(flags ${TESSARIX_DOS_CXX_FLAGS})
  endif()
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${objectDir}
    COMMAND ${TESSARIX_DOS_CXX} ${flags} -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source}
    DEPFILE ${object}.d
    COMMENT "Compiling ${relative} for DOS"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  list(APPEND TESSARIX_DOS_OBJECTS ${object})
endforeach()

# The stack-depth check reads clang's -fstack-usage files, whose names are the symbols.
set(TESSARIX_DOS_STACK_CHECK "")
if(TESSARIX_DOS_CXX_NAME MATCHES "clang" AND Python3_Interpreter_FOUND AND TESSARIX_DOS_OBJDUMP)
  set(TESSARIX_DOS_STACK_CHECK
    COMMAND Python3::Interpreter ${TESSARIX_DOS_DIR}/stack_depth.py
            ${TESSARIX_COM_SCRIPT} ${TESSARIX_DOS_OBJDUMP} ${TESSARIX_DOS_OBJECTS})
endif()

add_custom_command(
  OUTPUT ${TESSARIX_COM} ${TESSARIX_COM_MAP}
  COMMAND ${TESSARIX_DOS_LD} -m elf_i386 -T ${TESSARIX_COM_SCRIPT} --orphan-handling=error
          -Map ${TESSARIX_COM_MAP} -o ${TESSARIX_COM} ${TESSARIX_DOS_OBJECTS}
  COMMAND ${CMAKE_COMMAND} -DCOM=${TESSARIX_COM} -DMAP=${TESSARIX_COM_MAP}
          -P ${TESSARIX_DOS_DIR}/report_com_image.cmake
  ${TESSARIX_DOS_STACK_CHECK}
  DEPENDS ${TESSARIX_DOS_OBJECTS} ${TESSARIX_COM_SCRIPT}
          ${TESSARIX_DOS_DIR}/report_com_image.cmake ${TESSARIX_DOS_DIR}/stack_depth.py
  COMMENT "Linking TESSARIX.COM"
  VERBATIM)
add_custom_target(tessarix_com ALL DEPENDS ${TESSARIX_COM})
