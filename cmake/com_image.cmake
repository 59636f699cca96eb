# add_com_image: builds one DOS .COM image from C++ and assembly sources, for TESSARIX.COM
# and DRIVER.COM alike: start-up code first, the linker script's layout and assertions,
# and a size report after every link.
#
#   add_com_image(<target>
#     OUTPUT <file.COM>  LINKER_SCRIPT <script.ld>  STARTUP <startup.S>
#     SOURCES <.cpp and .S files>  COMPILER <c++ compiler>  FLAGS <C++ flags...>
#     [OBJECT_DIR <dir>]
#     [WHOLE_PROGRAM <symbols...>]   # clang only: one module, then -Oz; the symbols stay visible
#     [OPT_FLAGS <flags...>]         # WHOLE_PROGRAM only: for the module's optimisation (opt)
#     [CODEGEN_FLAGS <flags...>]     # WHOLE_PROGRAM only: for the module's code generation
#     [REGISTER_ARGUMENTS <script.py>] # WHOLE_PROGRAM only: rewrites the optimised module
#                                    # (IN.ll OUT.ll), stack arguments into free registers
#     [NEAR_CALLS <script.py>]       # WHOLE_PROGRAM only: rewrites the module's assembly
#                                    # (MODULE.ll IN.s OUT.s NEAR.txt), for 16-bit calls and returns
#     [NEAR_CHECK <script.py>]       # NEAR_CALLS only: checks the linked image's disassembly
#                                    # (IMAGE MAP NEAR.txt OBJDUMP ROUTINE...) after every link
#     [NEAR_BY_HAND <routines...>]   # assembly routines that are called with callw
#     [STACK_CHECK <script.py>])     # clang only: the static stack-depth check after the link
#
# The objects are made by custom commands rather than a CMake target, so that none of the
# host compiler's flags leak in and the real-mode compiler can differ from the host's.
# With WHOLE_PROGRAM every C++ file is compiled to LLVM bitcode, the bitcode is linked into
# one module, every symbol but the named ones is made internal, and the module is optimised
# and compiled as a whole: inlining and dead-code removal then work across files, which
# makes TESSARIX.COM markedly smaller than compiling file by file.

set(COM_IMAGE_REPORT ${CMAKE_CURRENT_LIST_DIR}/report_com_image.cmake)
find_program(COM_IMAGE_LD NAMES ld.bfd ld DOC "GNU ld for the .COM images")
find_program(COM_IMAGE_OBJDUMP NAMES objdump DOC "objdump for the stack-depth check")
find_program(COM_IMAGE_LLVM_LINK NAMES llvm-link-14 llvm-link DOC "llvm-link for whole-program .COM builds")
find_program(COM_IMAGE_OPT NAMES opt-14 opt DOC "LLVM opt for whole-program .COM builds")

function(add_com_image target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;LINKER_SCRIPT;STARTUP;COMPILER;OBJECT_DIR;STACK_CHECK;REGISTER_ARGUMENTS;NEAR_CALLS;NEAR_CHECK"
                        "SOURCES;FLAGS;WHOLE_PROGRAM;OPT_FLAGS;CODEGEN_FLAGS;NEAR_BY_HAND")
  get_filename_component(name ${arg_OUTPUT} NAME)
  if(NOT arg_OBJECT_DIR)
    set(arg_OBJECT_DIR ${CMAKE_CURRENT_BINARY_DIR}/${target}_objects)
  endif()
  if(NOT COM_IMAGE_LD)
    message(FATAL_ERROR "${name}: GNU ld not found")
  endif()
  if(arg_WHOLE_PROGRAM AND NOT (COM_IMAGE_LLVM_LINK AND COM_IMAGE_OPT))
    message(FATAL_ERROR "${name}: llvm-link and opt (Debian package llvm-14) not found")
  endif()
  if(arg_STACK_CHECK AND NOT COM_IMAGE_OBJDUMP)
    message(FATAL_ERROR "${name}: objdump for the stack-depth check not found")
  endif()

  set(objects "")
  set(bitcode "")
  foreach(source IN LISTS arg_STARTUP arg_SOURCES)
    # Objects mirror the source tree: app/startup.cpp and platform/dos/startup.S both exist.
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    set(object ${arg_OBJECT_DIR}/${relative}.o)
    if(source MATCHES "\\.S$")
      set(flags -m16 -march=i386)
    elseif(arg_WHOLE_PROGRAM)
      # Bitcode as the front end made it: all optimisation waits for the whole program.
      set(object ${arg_OBJECT_DIR}/${relative}.bc)
      set(flags ${arg_FLAGS} -flto -Xclang -disable-llvm-passes)
    else()
      set(flags ${arg_FLAGS})
    endif()
    get_filename_component(objectDir ${object} DIRECTORY)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${objectDir}
      COMMAND ${arg_COMPILER} ${flags} -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source}
      DEPFILE ${object}.d
      COMMENT "${name}: compiling ${relative}"
      COMMAND_EXPAND_LISTS
      VERBATIM)
    if(object MATCHES "\\.bc$")
      list(APPEND bitcode ${object})
    else()
      list(APPEND objects ${object})
    endif()
  endforeach()

  if(arg_WHOLE_PROGRAM)
    # The module is optimised once, by opt, and then only compiled to machine code, with the
    # same code-generation flags as the files (a second optimisation run makes it larger).
    # Constant arguments are propagated once more after the inliner: a routine then called
    # only with the one static instance addresses it directly and loses the argument.
    set(module ${arg_OBJECT_DIR}/whole_program)
    list(JOIN arg_WHOLE_PROGRAM "," visible)
    set(assembly ${module}.s)
    set(optimised ${module}.ll)
    set(registerArguments "")
    if(arg_REGISTER_ARGUMENTS)
      set(optimised ${module}.opt.ll)
      set(registerArguments COMMAND ${Python3_EXECUTABLE} ${arg_REGISTER_ARGUMENTS} ${optimised} ${module}.ll)
    endif()
    set(nearCalls "")
    if(arg_NEAR_CALLS)
      set(assembly ${module}.near.s)
      set(nearCalls COMMAND ${Python3_EXECUTABLE} ${arg_NEAR_CALLS} ${module}.ll ${module}.s ${assembly}
                        ${module}.near.txt)
    endif()
    add_custom_command(
      OUTPUT ${module}.o
      COMMAND ${COM_IMAGE_LLVM_LINK} ${bitcode} -o ${module}.linked.bc
      COMMAND ${COM_IMAGE_OPT} -internalize-public-api-list=${visible} ${arg_OPT_FLAGS}
              "-passes=internalize,globaldce,default<Oz>,ipsccp,deadargelim" ${module}.linked.bc -S -o ${optimised}
      ${registerArguments}
      COMMAND ${arg_COMPILER} ${arg_FLAGS} ${arg_CODEGEN_FLAGS} -Xclang -disable-llvm-passes
              -Wno-unused-command-line-argument -S ${module}.ll -o ${module}.s
      ${nearCalls}
      # Assembled from the text: LLVM 14's code generator gives a move between AL or AX and
      # an absolute address a 32-bit offset in 16-bit code, its assembler the 16-bit form
      # (3 bytes less each).
      COMMAND ${arg_COMPILER} -m16 -march=i386 -c ${assembly} -o ${module}.o
      DEPENDS ${bitcode} ${arg_REGISTER_ARGUMENTS} ${arg_NEAR_CALLS}
      COMMENT "${name}: optimising the whole program as one module"
      COMMAND_EXPAND_LISTS
      VERBATIM)
    list(APPEND objects ${module}.o)
  endif()

  set(stackCheck "")
  if(arg_STACK_CHECK)
    set(stackCheck COMMAND ${Python3_EXECUTABLE} ${arg_STACK_CHECK}
                   ${arg_LINKER_SCRIPT} ${COM_IMAGE_OBJDUMP} ${objects})
  endif()
  string(REGEX REPLACE "\\.[Cc][Oo][Mm]$" ".map" map ${arg_OUTPUT})
  set(nearCheck "")
  if(arg_NEAR_CHECK)
    if(NOT COM_IMAGE_OBJDUMP)
      message(FATAL_ERROR "${name}: objdump for the check of the 16-bit calls not found")
    endif()
    set(nearCheck COMMAND ${Python3_EXECUTABLE} ${arg_NEAR_CHECK} ${arg_OUTPUT} ${map}
                  ${arg_OBJECT_DIR}/whole_program.near.txt ${COM_IMAGE_OBJDUMP} ${arg_NEAR_BY_HAND})
  endif()
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    BYPRODUCTS ${map}
    COMMAND ${COM_IMAGE_LD} -m elf_i386 -T ${arg_LINKER_SCRIPT} --orphan-handling=error
            -Map ${map} -o ${arg_OUTPUT} ${objects}
    COMMAND ${CMAKE_COMMAND} -DCOM=${arg_OUTPUT} -DMAP=${map} -P ${COM_IMAGE_REPORT}
    ${stackCheck}
    ${nearCheck}
    DEPENDS ${objects} ${arg_LINKER_SCRIPT} ${COM_IMAGE_REPORT} ${arg_STACK_CHECK} ${arg_NEAR_CHECK}
    COMMENT "Linking ${name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()
