// DRIVER.COM entry: clear .bss, move to our own stack, give back all memory past the image, run driverMain.
    .code16
    .section .text.entry, "ax"
    .globl _start
_start:
    cld
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb

    // DOS put SP near FFFEh, which lies in the memory we are about to give back.
    cli
    movl $driverStackTop, %esp
    sti

    // The program under test gets everything from here on (ES is our PSP at start).
    movw $__image_end + 15, %bx
    shrw $4, %bx
    movb $0x4A, %ah
    int $0x21
    cld

    calll driverMain
    movb $0x4C, %ah
    int $0x21

    .bss
    .balign 16
driverStack:
    .space 4096
driverStackTop:
