/* HIER.COM: one section from 0100h; the directory name is written after its end. */
OUTPUT_FORMAT(binary)
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
    . = 0x100;
    .text : {
        KEEP(*(.com_entry))
    }
    __image_end = .;
    /* No .bss of its own: the 64 bytes after the file take the directory name. */
    __bss_start = .;
    __bss_end = . + 64;
    /DISCARD/ : { *(.text .text.* .data .data.* .bss .bss.* .eh_frame*) *(.comment) *(.note*) }

    /* A few dozen bytes: MENU.BAT runs it once at every start. */
    ASSERT(__image_end - 0x100 <= 128, "HIER.COM: larger than 128 bytes")
}
