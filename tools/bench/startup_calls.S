// STARTUP.COM, the stand-in for start-up in tools/bench.sh: issues the DOS and BIOS calls
// that TESSARIX.COM's start-up issues on a valid INI, in the same order and with the same
// sizes, and nothing else: the time it takes is the part of start-up that is not the
// program's own. Vectors and the Ctrl-Break state are set to what they were (DOS restores
// 23h and 24h at exit anyway), so that the runs after it find the machine unchanged.
    .code16
    .section .com_entry, "ax"
    .globl _start
_start:
    cld
    movw    $0x2523, %ax             // Ctrl-C and critical-error handlers: ours
    movw    $ignore, %dx
    int     $0x21
    movw    $0x2524, %ax
    int     $0x21
    movw    $0x351B, %ax             // Ctrl-Break: read, then set (to what it was)
    int     $0x21
    pushw   %ds
    pushw   %es
    popw    %ds
    movw    %bx, %dx
    movw    $0x251B, %ax
    int     $0x21
    popw    %ds
    movw    $0x3300, %ax             // DOS's Ctrl-Break checking: read, then set
    int     $0x21
    movw    $0x3301, %ax
    int     $0x21
    movw    $0x0003, %ax             // text mode 3
    int     $0x10
    movb    $0x41, %ah               // no stale _RUN.BAT
    movw    $launchName, %dx
    int     $0x21
    movb    $0x56, %ah               // no pending save to complete
    movw    $tmpName, %dx
    movw    $iniName, %di
    int     $0x21
    movw    $0x3D00, %ax             // the INI: open, one read of 32 KB, size, close
    movw    $iniName, %dx
    int     $0x21
    jc      fail
    movw    %ax, %bx
    movb    $0x3F, %ah
    movw    $0x8000, %cx
    movw    $buffer, %dx
    int     $0x21
    movw    $0x4202, %ax
    xorw    %cx, %cx
    xorw    %dx, %dx
    int     $0x21
    movb    $0x3E, %ah
    int     $0x21
    movb    $0x41, %ah               // a clean INI: no log
    movw    $logName, %dx
    int     $0x21
    movb    $0x01, %ah               // cursor hidden
    movw    $0x2000, %cx
    int     $0x10
    // The first key wait, as the probe counts it.
    xorb    %ah, %ah
    int     $0x16
    movw    $0x4C00, %ax
    int     $0x21
fail:
    movw    $0x4C01, %ax
    int     $0x21
ignore:
    iretw

    .data
launchName: .asciz "_RUN.BAT"
tmpName:    .asciz "TESSARIX.TMP"
iniName:    .asciz "TESSARIX.INI"
logName:    .asciz "TESSARIX.LOG"

    .bss
buffer:     .space 0x8000
