# Prints the size of a .COM image and how it fills its one 64 KB segment, from the symbols
# that its linker script writes into the link map. Run with -DCOM=... -DMAP=...
# A script that keeps a stack reserve above .bss (STACK_RESERVE, __stack_limit) also gets
# the bytes to spare; one whose stack lives in .bss gets code, data and .bss only.
file(SIZE ${COM} comSize)
file(READ ${MAP} map)
get_filename_component(name ${COM} NAME)

function(mapSymbol symbol outVar)
  if(map MATCHES "(0x[0-9a-fA-F]+) +${symbol} = ")
    math(EXPR value "${CMAKE_MATCH_1}")
    set(${outVar} ${value} PARENT_SCOPE)
  elseif(NOT ARGN STREQUAL "optional")
    message(FATAL_ERROR "${symbol} missing from ${MAP}")
  endif()
endfunction()

mapSymbol(__bss_start bssStart)
mapSymbol(__bss_end bssEnd)
mapSymbol(__stack_limit stackLimit optional)
mapSymbol(STACK_RESERVE stackReserve optional)

math(EXPR codeAndData "${bssStart} - 256")   # image and the alignment up to .bss
math(EXPR bss "${bssEnd} - ${bssStart}")

message(STATUS "${name}: ${comSize} bytes (a .COM may have 65279)")
if(DEFINED stackLimit AND DEFINED stackReserve)
  math(EXPR free "65534 - ${stackLimit}")      # DOS starts SP at FFFEh
  message(STATUS "Segment: PSP 256 + code and data ${codeAndData} + bss ${bss} + stack reserve ${stackReserve} = ${stackLimit} of 65536 bytes (${free} to spare)")
else()
  math(EXPR used "${bssEnd}")
  message(STATUS "Segment: PSP 256 + code and data ${codeAndData} + bss ${bss} (no stack reserve in its linker script) = ${used} of 65536 bytes")
endif()
