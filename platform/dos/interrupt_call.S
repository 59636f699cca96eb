// interruptEntry: the one routine that issues DOS and BIOS interrupts, for interruptCall
// in interrupt_call.h.
//
// In: AX, BX, CX, DX, DI for the service; the high half of EAX the interrupt's offset in
// the vector table, and its bit 0 set when the high half of EDX holds the segment for DS
// and ES (clear: ours).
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
    shrl    $17, %ebp           // the interrupt's number times 2; CF: DS given
    jnc     1f
    rorl    $16, %edx
    movw    %dx, %ds
    rorl    $16, %edx
1:  pushw   $0
    popw    %fs
    pushl   %fs:(%ebp,%ebp)     // the handler's far address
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
