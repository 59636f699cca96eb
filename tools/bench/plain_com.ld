/* Layout of the benchmark's small .COM programs: code from 0100h, then data and .bss. */
OUTPUT_FORMAT(binary)
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
    . = 0x100;
    .text : {
        KEEP(*(.com_entry))
        *(.text .text.*)
    }
    .data : { *(.rodata .rodata.* .data .data.*) }
    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.*)
        __bss_end = .;
    }
    /DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) }

    ASSERT(__bss_end <= 0xFF00, "the program and its .bss must leave room for the stack")
}
