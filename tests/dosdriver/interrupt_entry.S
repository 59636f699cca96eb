// Entry stubs for the INT 16h and INT 21h hooks: save the caller's state, run the C++ hook on our own stack.
#include "hook_frame_layout.h"

    .code16

// Reloads every register of the interrupted caller from hookFrame (C++ may have changed them).
.macro RESTORE_CALLER
    movl %cs:hookFrame+HF_EAX, %eax
    movl %cs:hookFrame+HF_EBX, %ebx
    movl %cs:hookFrame+HF_ECX, %ecx
    movl %cs:hookFrame+HF_EDX, %edx
    movl %cs:hookFrame+HF_ESI, %esi
    movl %cs:hookFrame+HF_EDI, %edi
    movl %cs:hookFrame+HF_EBP, %ebp
    movw %cs:hookFrame+HF_DS, %ds
    movw %cs:hookFrame+HF_ES, %es
    movw %cs:hookFrame+HF_FS, %fs
    movw %cs:hookFrame+HF_GS, %gs
.endm

    .text
    .globl int16Entry
int16Entry:
    cmpb $0, %cs:hookFrame+HF_BUSY
    jne 1f
    movb $0x16, %cs:hookFrame+HF_VECTOR
    jmp hookCommon
1:  ljmpw *%cs:oldInt16

    .globl int21Entry
int21Entry:
    cmpb $0, %cs:hookFrame+HF_BUSY
    jne 1f
    movb $0x21, %cs:hookFrame+HF_VECTOR
    jmp hookCommon
1:  ljmpw *%cs:oldInt21

// The caller's SS is not ours and its ESP may be anywhere in its segment: keep both, and all 32-bit
// registers, since the program is compiled code that relies on high halves surviving an INT.
hookCommon:
    movb $1, %cs:hookFrame+HF_BUSY
    movl %eax, %cs:hookFrame+HF_EAX
    movl %ebx, %cs:hookFrame+HF_EBX
    movl %ecx, %cs:hookFrame+HF_ECX
    movl %edx, %cs:hookFrame+HF_EDX
    movl %esi, %cs:hookFrame+HF_ESI
    movl %edi, %cs:hookFrame+HF_EDI
    movl %ebp, %cs:hookFrame+HF_EBP
    movw %ds, %cs:hookFrame+HF_DS
    movw %es, %cs:hookFrame+HF_ES
    movw %fs, %cs:hookFrame+HF_FS
    movw %gs, %cs:hookFrame+HF_GS
    movw %ss, %cs:hookFrame+HF_SS
    movl %esp, %cs:hookFrame+HF_ESP
    pushfw
    popw %cs:hookFrame+HF_ENTRY_FLAGS
    movw %sp, %bp
    movw 4(%bp), %ax                   // INT pushed IP, CS, FLAGS
    movw %ax, %cs:hookFrame+HF_FLAGS

    movw %cs, %ax
    movw %ax, %ds
    movw %ax, %es
    movw %ax, %ss
    movl $hookStackTop, %esp
    cld
    sti
    calll hookDispatch
    cli
    movb %al, %cs:hookFrame+HF_HANDLED

    movw %cs:hookFrame+HF_SS, %ss
    movl %cs:hookFrame+HF_ESP, %esp
    cmpb $0, %cs:hookFrame+HF_HANDLED
    je 2f
    movw %sp, %bp
    movw %cs:hookFrame+HF_FLAGS, %ax
    movw %ax, 4(%bp)
    RESTORE_CALLER
    movb $0, %cs:hookFrame+HF_BUSY
    iretw

2:  RESTORE_CALLER
    movb $0, %cs:hookFrame+HF_BUSY
    pushw %cs:hookFrame+HF_ENTRY_FLAGS
    popfw
    ljmpw *%cs:hookFrame+HF_CHAIN

    .bss
    .balign 16
hookStack:
    .space HOOK_STACK_SIZE
hookStackTop:
