// interruptEntry: the one routine that issues DOS and BIOS interrupts, for interruptCall
// in interrupt_call.h.
//
// In: AX, BX, CX, DX, DI for the service; the high half of EAX the interrupt's offset in
// the vector table, the high half of EDX the segment for DS and ES (0: ours).
// Out: ES:AX in EAX, BX:DX in EDX, and the flags, as the service left them.
// Called with a 16-bit return address (callw): the one segment needs no more, and a callw
// is three bytes shorter than a calll.
//
// The handler is reached through the vector table with PUSHF, CLI and a far call, which
// is what INT does, so no INT instruction has to be patched with the number. Some video
// BIOSes and resident programs trash BP, SI, DI or the high halves of registers they do
// not answer in, and some return with DF set: every register the compiled code may keep
// is saved here, and DF is cleared on the way out.
    .code16
    .text
    .globl interruptEntry
interruptEntry:
    pushl   %ebp
    pushl   %ebx
    pushl   %ecx
    pushl   %esi
    pushl   %edi
    pushw   %ds
    pushw   %es
    movl    %eax, %ebp
    shrl    $16, %ebp
    pushw   $0
    popw    %fs
    pushl   %fs:(%bp)           // the handler's far address
    rorl    $16, %edx
    testw   %dx, %dx
    jz      1f
    movw    %dx, %ds
1:  rorl    $16, %edx
    pushw   %ds
    popw    %es
    stc
    pushfw
    cli
    lcallw  *%ss:2(%esp)        // past the flags
    // The flags are the answer now: nothing below may change them.
    pushw   %es
    pushw   %ax
    popl    %eax
    pushw   %bx
    pushw   %dx
    popl    %edx
    leal    4(%esp), %esp       // drop the far address
    popw    %es
    popw    %ds
    popl    %edi
    popl    %esi
    popl    %ecx
    popl    %ebx
    popl    %ebp
    cld
    retw
