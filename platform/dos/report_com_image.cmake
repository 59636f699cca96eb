# Prints the size of TESSARIX.COM and how it fills its one 64 KB segment, from the
# symbols that tessarix_com.ld writes into the link map. Run with -DCOM=... -DMAP=...
file(SIZE ${COM} comSize)
file(READ ${MAP} map)

function(mapSymbol name outVar)
  if(NOT map MATCHES "(0x[0-9a-fA-F]+) +${name} = ")
    message(FATAL_ERROR "${name} missing from ${MAP}")
  endif()
  math(EXPR value "${CMAKE_MATCH_1}")
  set(${outVar} ${value} PARENT_SCOPE)
endfunction()

mapSymbol(__image_end imageEnd)
mapSymbol(__bss_start bssStart)
mapSymbol(__bss_end bssEnd)
mapSymbol(__stack_limit stackLimit)
mapSymbol(STACK_RESERVE stackReserve)

math(EXPR codeAndData "${bssStart} - 256")   # image and the alignment up to .bss
math(EXPR bss "${bssEnd} - ${bssStart}")
math(EXPR free "65534 - ${stackLimit}")      # DOS starts SP at FFFEh

message(STATUS "TESSARIX.COM: ${comSize} bytes (a .COM may have 65279)")
message(STATUS "Segment: PSP 256 + code and data ${codeAndData} + bss ${bss} + stack reserve ${stackReserve} = ${stackLimit} of 65536 bytes (${free} to spare)")
