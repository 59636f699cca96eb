// The program's Ctrl-C, critical-error and Ctrl-Break handlers. They run with any DS,
// touch no program data and preserve every register they do not answer in.
    .code16
    .text

    // INT 23h: a plain IRET tells DOS to go on with the interrupted call.
    .globl tessarixCtrlCEntry
tessarixCtrlCEntry:
    iret

    // INT 24h: AL=3 answers "fail", so the DOS call returns an error to the program.
    .globl tessarixCriticalErrorEntry
tessarixCriticalErrorEntry:
    movb    $3, %al
    iret

    // INT 1Bh: clear the BIOS Ctrl-Break flag, bit 7 of 0040h:0071h.
    .globl tessarixCtrlBreakEntry
tessarixCtrlBreakEntry:
    pushw   %ds
    pushw   %ax
    movw    $0x40, %ax
    movw    %ax, %ds
    andb    $0x7F, 0x71
    popw    %ax
    popw    %ds
    iret
