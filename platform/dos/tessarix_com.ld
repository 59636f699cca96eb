/* Memory layout of TESSARIX.COM: code, data, .bss and the stack share one 64 KB segment. */
OUTPUT_FORMAT(binary)
OUTPUT_ARCH(i386)
ENTRY(_start)

/* Room kept free between the end of .bss and the top of the segment for the stack.
   The program's deepest call chain needs well under a kilobyte (stack_depth.py checks
   it at every build); the rest is for the interrupt handlers of DOS, the BIOS and
   resident programs, which run on our stack. */
STACK_RESERVE = 3072;

/* DOS starts a .COM with SP at FFFEh when the segment is whole. */
STACK_TOP = 0xFFFE;

/* The largest .COM file that DOS loads. */
COM_MAX_FILE_SIZE = 65279;

/* Budgets at what the program has reached, each with a small margin: the file's size,
   and the part of the segment left over above the stack reserve. A change that eats into
   either fails the link, so that room is given up only on purpose. */
COM_SIZE_BUDGET = 14336;
SEGMENT_SPARE_BUDGET = 4800;

SECTIONS
{
    . = 0x100;   /* after the PSP */

    .text : {
        KEEP(*(.com_entry))   /* the start-up code runs from 0100h */
        *(.text .text.*)
    }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    /* Nothing runs constructors: static data must be constant-initialised. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.* .fini_array .fini_array.* .dtors .dtors.*) }
    __image_end = .;

    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        __bss_end = .;
    }
    __stack_limit = __bss_end + STACK_RESERVE;

    /DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) }

    ASSERT(SIZEOF(.init_array) == 0, "TESSARIX.COM: static constructors or destructors found; nothing would run them")
    ASSERT(__image_end - 0x100 <= COM_MAX_FILE_SIZE, "TESSARIX.COM: the image is too large for a .COM file")
    ASSERT(__stack_limit <= STACK_TOP, "TESSARIX.COM: code, data, .bss and the stack reserve do not fit in 64 KB")
    ASSERT(__image_end - 0x100 <= COM_SIZE_BUDGET, "TESSARIX.COM: larger than COM_SIZE_BUDGET")
    ASSERT(STACK_TOP - __stack_limit >= SEGMENT_SPARE_BUDGET, "TESSARIX.COM: less than SEGMENT_SPARE_BUDGET bytes of the segment to spare above the stack reserve")
}
