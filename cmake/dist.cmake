# The release: `cmake --build build --target dist` writes build/TESSARIX.ZIP (see tools/make_dist.py).
# Also registers the tests that use it as a DOS user would (tests/release/).

set(TESSARIX_ZIP ${CMAKE_BINARY_DIR}/TESSARIX.ZIP)
set(dist_sources
  ${CMAKE_SOURCE_DIR}/tools/make_dist.py
  ${CMAKE_SOURCE_DIR}/release/MENU.BAT
  ${CMAKE_SOURCE_DIR}/release/LIESMICH.TXT
  ${CMAKE_SOURCE_DIR}/release/LIZENZ-HINWEIS.TXT
  ${CMAKE_SOURCE_DIR}/release/TESSARIX.LSM
  ${CMAKE_SOURCE_DIR}/examples/TESSARIX.INI
  ${CMAKE_SOURCE_DIR}/LICENSE)
add_custom_command(OUTPUT ${TESSARIX_ZIP}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/make_dist.py
          --program ${CMAKE_BINARY_DIR}/TESSARIX.COM --source ${CMAKE_SOURCE_DIR} --output ${TESSARIX_ZIP}
  DEPENDS ${dist_sources} ${CMAKE_BINARY_DIR}/TESSARIX.COM tessarix_com ${CMAKE_BINARY_DIR}/HIER.COM hier_com
  COMMENT "Packing TESSARIX.ZIP"
  VERBATIM)
# Built with everything else, so that the test command always finds a current ZIP.
add_custom_target(dist ALL DEPENDS ${TESSARIX_ZIP})

add_subdirectory(tests/release)
