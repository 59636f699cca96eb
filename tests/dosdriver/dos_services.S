// The driver's own DOS and BIOS calls, far memory reads and the EXEC of the program under test.
    .code16
    .text

// extern "C" void dosInt21(DosRegs* regs): loads AX..ES from *regs, runs INT 21h, stores them and FLAGS back.
// Inside a hook the call goes through our own INT 21h entry, which passes it straight on.
    .globl dosInt21
dosInt21:
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 20(%esp), %ebp
    pushw %ds
    pushw %es
    pushw %bp
    movw 0(%bp), %ax
    movw 2(%bp), %bx
    movw 4(%bp), %cx
    movw 6(%bp), %dx
    movw 8(%bp), %si
    movw 10(%bp), %di
    movw 14(%bp), %es
    movw 12(%bp), %ds                  // BP addresses through SS, which stays ours
    int $0x21
    pushfw
    movw %sp, %bp
    movw 2(%bp), %bp
    movw %ax, 0(%bp)
    movw %bx, 2(%bp)
    movw %cx, 4(%bp)
    movw %dx, 6(%bp)
    movw %si, 8(%bp)
    movw %di, 10(%bp)
    movw %ds, 12(%bp)
    movw %es, 14(%bp)
    popw 16(%bp)
    addw $2, %sp
    popw %es
    popw %ds
    cld
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    retl

// extern "C" uint32_t execProgram(const char* path, const void* paramBlock): AX=4B00h.
// Returns 0 when the program ran, else 10000h | DOS error. DOS keeps only CS:IP (and, on some
// versions, SS:SP) across EXEC, so everything else comes back from memory addressed through CS.
    .globl execProgram
execProgram:
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 20(%esp), %edx
    movl 24(%esp), %ebx
    movl %esp, %cs:execSavedEsp
    movw $0x4B00, %ax
    int $0x21
    cli
    movw %cs, %bx
    movw %bx, %ss
    movl %cs:execSavedEsp, %esp
    sti
    movw %bx, %ds
    movw %bx, %es
    cld
    movzwl %ax, %eax
    jnc 1f
    orl $0x10000, %eax
    jmp 2f
1:  xorl %eax, %eax
2:  popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    retl

// extern "C" void setTextMode3(): 80x25 colour text, cleared, cursor at the top left.
    .globl setTextMode3
setTextMode3:
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movw $0x0003, %ax
    int $0x10
    cld
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    retl

// extern "C" uint16_t codeSegment(): our PSP segment, since a .COM runs with CS at its PSP.
    .globl codeSegment
codeSegment:
    movw %cs, %ax
    movzwl %ax, %eax
    retl

// extern "C" void copyFromFar(uint16_t segment, uint16_t offset, void* destination, uint16_t count)
    .globl copyFromFar
copyFromFar:
    pushl %esi
    pushl %edi
    movw 12(%esp), %ax
    movw 16(%esp), %si
    movw 20(%esp), %di
    movw 24(%esp), %cx
    pushw %ds
    movw %ax, %ds
    cld
    rep movsb
    popw %ds
    popl %edi
    popl %esi
    retl

    .bss
    .balign 4
execSavedEsp:
    .long 0
