# Builds build/web/, the menu as a web page: the portable core, platform/web and the
# page's program (programs/tessarix-web/) compiled for wasm32 by the machine's clang
# (freestanding, as TESSARIX.COM is), linked by wasm-ld into one module, made resumable
# at its key wait by binaryen's asyncify; tessarix-scan's draft logic as a second module;
# and the page's files beside them.
# `cmake --build build --target web`; the default build makes it too.

find_program(TESSARIX_WASM_LD NAMES wasm-ld-14 wasm-ld DOC "wasm-ld (Debian package lld-14)")
find_program(TESSARIX_WASM_OPT NAMES wasm-opt DOC "wasm-opt (Debian package binaryen)")
# clang++ is the one TESSARIX.COM is built with (TESSARIX_CLANGXX, cmake/dos.cmake).
foreach(tool TESSARIX_WASM_LD TESSARIX_WASM_OPT)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} not found: tools/setup.sh installs clang, lld-14 and binaryen")
  endif()
endforeach()
if(NOT EXISTS /usr/lib/wasm32-wasi/libc++.a)
  message(FATAL_ERROR "libc++ for wasm32-wasi not found: tools/setup.sh installs wasi-libc and libc++-14-dev-wasm32")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# platform/web/ is the machine behind platform/platform.h; programs/tessarix-web/ is the
# page itself: its start of the run, the scan module's entry, the page's files.
set(TESSARIX_WEB_DIR ${CMAKE_SOURCE_DIR}/programs/tessarix-web)
set(TESSARIX_WEB_OUT ${CMAKE_BINARY_DIR}/web)
file(GLOB TESSARIX_WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/cell_runs.cpp ${CMAKE_SOURCE_DIR}/platform/text_cells.cpp
  ${TESSARIX_WEB_DIR}/*.cpp)
# FAULTS.TXT and the key names are read by the control-file reader of the test runners.
file(GLOB TESSARIX_WEB_SCENARIO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/scenario/*.cpp)

# No C library: the module imports only the page's two calls and exports its own.
set(TESSARIX_WEB_CXX_FLAGS
  --target=wasm32 -Oz -mbulk-memory -ffreestanding -nostdlib -fno-exceptions -fno-rtti
  -fno-threadsafe-statics -std=c++20 -I${CMAKE_SOURCE_DIR} ${TESSARIX_CORE_WARNINGS})

# Compiles SOURCES with FLAGS into build/FOLDER/, one object each; their names in OUT.
function(tessarix_wasm_objects out folder flags)
  set(objects)
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" object_name ${relative})
    set(object ${CMAKE_BINARY_DIR}/${folder}/${object_name}.o)
    add_custom_command(OUTPUT ${object}
      COMMAND ${TESSARIX_CLANGXX} ${${flags}} -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source}
      DEPFILE ${object}.d
      COMMENT "${folder}: ${relative}"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(${out} ${objects} PARENT_SCOPE)
endfunction()

tessarix_wasm_objects(web_objects web-objects TESSARIX_WEB_CXX_FLAGS
  ${TESSARIX_CORE_SOURCES} ${TESSARIX_WEB_PLATFORM_SOURCES} ${TESSARIX_WEB_SCENARIO_SOURCES})

set(web_linked ${CMAKE_BINARY_DIR}/web-objects/tessarix-linked.wasm)
add_custom_command(OUTPUT ${web_linked}
  COMMAND ${TESSARIX_WASM_LD} --no-entry --gc-sections -z stack-size=65536 ${web_objects} -o ${web_linked}
  DEPENDS ${web_objects}
  COMMENT "Linking the web page's module"
  VERBATIM)

# asyncify: at the key wait the page unwinds the module's frames and later rewinds them,
# so the core's blocking key wait needs no change.
set(web_module ${TESSARIX_WEB_OUT}/tessarix.wasm)
add_custom_command(OUTPUT ${web_module}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARIX_WEB_OUT}
  COMMAND ${TESSARIX_WASM_OPT} --asyncify --pass-arg=asyncify-imports@page.waitForKey -Oz
          ${web_linked} -o ${web_module}
  DEPENDS ${web_linked}
  COMMENT "Making the module resumable at its key wait (asyncify)"
  VERBATIM)

# The scan module: tessarix-scan's draft logic, hosted C++, for wasm32-wasi with Debian's
# wasi-libc and libc++ (no exceptions, no start-up: a WASI reactor that imports nothing),
# from exactly the files the tool is built from, and the page's entry in
# programs/tessarix-web/scan/.
file(GLOB TESSARIX_WEB_SCAN_SOURCES CONFIGURE_DEPENDS ${TESSARIX_WEB_DIR}/scan/*.cpp)
set(TESSARIX_WEB_SCAN_FLAGS --target=wasm32-wasi --sysroot=/usr -Oz -fno-exceptions -fno-rtti -std=c++20
  -I${CMAKE_SOURCE_DIR} ${TESSARIX_WARNINGS})
tessarix_wasm_objects(scan_objects web-scan-objects TESSARIX_WEB_SCAN_FLAGS
  ${TESSARIX_SCAN_LOGIC_SOURCES} ${TESSARIX_WEB_SCAN_SOURCES})
set(scan_linked ${CMAKE_BINARY_DIR}/web-scan-objects/scan-linked.wasm)
add_custom_command(OUTPUT ${scan_linked}
  COMMAND ${TESSARIX_CLANGXX} --target=wasm32-wasi --sysroot=/usr
          -mexec-model=reactor -Wl,--gc-sections -Wl,--strip-all ${scan_objects} -o ${scan_linked}
  DEPENDS ${scan_objects}
  COMMENT "Linking the web page's scan module"
  VERBATIM)
set(scan_module ${TESSARIX_WEB_OUT}/scan.wasm)
add_custom_command(OUTPUT ${scan_module}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARIX_WEB_OUT}
  COMMAND ${TESSARIX_WASM_OPT} -Oz ${scan_linked} -o ${scan_module}
  DEPENDS ${scan_linked}
  COMMENT "Shrinking the scan module"
  VERBATIM)

set(web_page_sources ${TESSARIX_WEB_DIR}/page/index.html ${TESSARIX_WEB_DIR}/page/tessarix.js
  ${TESSARIX_WEB_DIR}/page/drafting.js)
set(web_outputs ${TESSARIX_WEB_OUT}/core.js ${TESSARIX_WEB_OUT}/font.js ${TESSARIX_WEB_OUT}/scan.js
  ${TESSARIX_WEB_OUT}/index.html ${TESSARIX_WEB_OUT}/tessarix.js ${TESSARIX_WEB_OUT}/drafting.js)
add_custom_command(OUTPUT ${web_outputs}
  COMMAND /usr/bin/python3 ${TESSARIX_WEB_DIR}/make_assets.py --wasm ${web_module} --scan-wasm ${scan_module}
          --example ${CMAKE_SOURCE_DIR}/examples/TESSARIX.INI ${TESSARIX_WEB_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page_sources} ${TESSARIX_WEB_OUT}
  DEPENDS ${web_module} ${scan_module} ${web_page_sources} ${TESSARIX_WEB_DIR}/make_assets.py
          ${CMAKE_SOURCE_DIR}/tools/screenshot.py ${CMAKE_SOURCE_DIR}/examples/TESSARIX.INI
  COMMENT "Writing the web page into build/web/"
  VERBATIM)
add_custom_target(web ALL DEPENDS ${web_outputs} ${web_module} ${scan_module})

add_subdirectory(tests/web)
