# Builds build/web/, the menu as a web page: the portable core and platform/web compiled
# for wasm32 by the machine's clang (freestanding, as TESSARIX.COM is), linked by wasm-ld
# into one module, made resumable at its key wait by binaryen's asyncify, and the page's
# files beside it. `cmake --build build --target web`; the default build makes it too.

find_program(TESSARIX_WASM_LD NAMES wasm-ld-14 wasm-ld DOC "wasm-ld (Debian package lld-14)")
find_program(TESSARIX_WASM_OPT NAMES wasm-opt DOC "wasm-opt (Debian package binaryen)")
# clang++ is the one TESSARIX.COM is built with (TESSARIX_CLANGXX, cmake/dos.cmake).
foreach(tool TESSARIX_WASM_LD TESSARIX_WASM_OPT)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} not found: tools/setup.sh installs clang, lld-14 and binaryen")
  endif()
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TESSARIX_WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)
set(TESSARIX_WEB_OUT ${CMAKE_BINARY_DIR}/web)
file(GLOB TESSARIX_WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${TESSARIX_WEB_DIR}/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/cell_runs.cpp)
# FAULTS.TXT and the key names are read by the control-file reader of the test runners.
file(GLOB TESSARIX_WEB_SCENARIO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/scenario/*.cpp)

# No C library: the module imports only the page's two calls and exports its own.
set(TESSARIX_WEB_CXX_FLAGS
  --target=wasm32 -Oz -mbulk-memory -ffreestanding -nostdlib -fno-exceptions -fno-rtti
  -fno-threadsafe-statics -std=c++20 -I${CMAKE_SOURCE_DIR} ${TESSARIX_CORE_WARNINGS})

set(web_objects)
foreach(source ${TESSARIX_CORE_SOURCES} ${TESSARIX_WEB_PLATFORM_SOURCES} ${TESSARIX_WEB_SCENARIO_SOURCES})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
  string(REPLACE "/" "_" object_name ${relative})
  set(object ${CMAKE_BINARY_DIR}/web-objects/${object_name}.o)
  add_custom_command(OUTPUT ${object}
    COMMAND ${TESSARIX_CLANGXX} ${TESSARIX_WEB_CXX_FLAGS} -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source}
    DEPFILE ${object}.d
    COMMENT "wasm32: ${relative}"
    VERBATIM)
  list(APPEND web_objects ${object})
endforeach()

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

set(web_page_sources ${TESSARIX_WEB_DIR}/page/index.html ${TESSARIX_WEB_DIR}/page/tessarix.js)
set(web_outputs ${TESSARIX_WEB_OUT}/core.js ${TESSARIX_WEB_OUT}/font.js
  ${TESSARIX_WEB_OUT}/index.html ${TESSARIX_WEB_OUT}/tessarix.js)
add_custom_command(OUTPUT ${web_outputs}
  COMMAND /usr/bin/python3 ${TESSARIX_WEB_DIR}/make_assets.py --wasm ${web_module}
          --example ${CMAKE_SOURCE_DIR}/examples/TESSARIX.INI ${TESSARIX_WEB_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page_sources} ${TESSARIX_WEB_OUT}
  DEPENDS ${web_module} ${web_page_sources} ${TESSARIX_WEB_DIR}/make_assets.py
          ${CMAKE_SOURCE_DIR}/tools/screenshot.py ${CMAKE_SOURCE_DIR}/examples/TESSARIX.INI
  COMMENT "Writing the web page into build/web/"
  VERBATIM)
add_custom_target(web ALL DEPENDS ${web_outputs} ${web_module})

if(EXISTS ${CMAKE_SOURCE_DIR}/tests/web/CMakeLists.txt)
  add_subdirectory(tests/web)
endif()
