// COUNTLF.COM, the start-up baseline for tools/bench.sh: opens the file named in the command
// tail, reads it into a 32 KB buffer and counts its line ends (LF) with countLineEnds,
// compiled as TESSARIX.COM is: the least any menu must do with its INI. Exit code: 0, or 1
// when the file cannot be read.
    .code16
    .section .com_entry, "ax"
    .globl _start
_start:
    cld
    movzwl  %sp, %esp                // the compiled code addresses the stack through ESP
    // The command tail at 80h: length, a blank, the name, CR. Make the name NUL-terminated.
    movzbw  0x80, %bx
    movb    $0, 0x81(%bx)
    movw    $0x81, %dx
1:  movw    %dx, %si
    cmpb    $' ', (%si)
    jne     2f
    incw    %dx
    jmp     1b
2:  movw    $0x3D00, %ax
    int     $0x21
    jc      fail
    movw    %ax, %bx
    movb    $0x3F, %ah
    movw    $0x8000, %cx
    movw    $buffer, %dx
    int     $0x21
    jc      fail
    movw    %ax, %cx
    movb    $0x3E, %ah
    int     $0x21
    // countLineEnds(buffer, count), -mregparm=3: the arguments in EAX and EDX.
    movzwl  %cx, %edx
    movl    $buffer, %eax
    calll   countLineEnds
    movw    %ax, lineEnds
    movw    $0x4C00, %ax
    int     $0x21
fail:
    movw    $0x4C01, %ax
    int     $0x21

    .bss
    .balign 2
lineEnds: .space 2
buffer:   .space 0x8000
