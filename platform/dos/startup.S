// Entry of TESSARIX.COM: DOS jumps here at CS:0100h with CS=DS=ES=SS at the PSP.
//
// Memory model: one 64 KB segment holds the PSP (0000h-00FFh), the image from 0100h,
// .bss after it and the stack from FFFEh down to __stack_limit. CS=DS=ES=SS all the way
// through, so a pointer is an offset in any of them; far memory is reached through FS
// or GS only.
    .code16
    .section .com_entry, "ax"
    .globl _start
_start:
    cld
    // The compiled code addresses the stack through ESP; DOS only sets SP.
    movzwl  %sp, %esp
    // With less than 64 KB free DOS puts SP lower; then the stack would run into .bss.
    cmpl    $__stack_limit, %esp
    jb      .Lno_room
    // DOS hands over the memory uncleared. Four bytes a store: the last one may run up
    // to three bytes into the stack reserve, which nothing uses yet.
    movw    $__bss_start, %di
    movw    $__bss_end + 3, %cx
    subw    %di, %cx
    shrw    $2, %cx
    xorl    %eax, %eax
    rep stosl
    // 32-bit call: the compiled code returns with retl (it never does, though).
    calll   tessarixMain
.Lno_room:
    movw    $0x4C01, %ax
    int     $0x21
