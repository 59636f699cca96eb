// WRITES.COM, the baseline for a save in tools/bench.sh: creates BASELINE.TMP and issues
// the DOS writes listed in WRITES.BIN (a count, then the size of each write), as the
// program's save issued them, then closes the file. Exit code: 0, or 1 on a DOS failure.
    .code16
    .section .com_entry, "ax"
    .globl _start
_start:
    cld
    movw    $0x3D00, %ax
    movw    $listName, %dx
    int     $0x21
    jc      fail
    movw    %ax, %bx
    movb    $0x3F, %ah
    movw    $listEnd - list, %cx
    movw    $list, %dx
    int     $0x21
    jc      fail
    movb    $0x3E, %ah
    int     $0x21

    movb    $0x3C, %ah
    xorw    %cx, %cx
    movw    $scratchName, %dx
    int     $0x21
    jc      fail
    movw    %ax, %bx
    movw    $list + 2, %si
    movw    list, %bp
    testw   %bp, %bp
    jz      2f
1:  movb    $0x40, %ah
    movw    (%si), %cx
    movw    $bytes, %dx
    int     $0x21
    jc      fail
    addw    $2, %si
    decw    %bp
    jnz     1b
2:  movb    $0x3E, %ah
    int     $0x21
    movw    $0x4C00, %ax
    int     $0x21
fail:
    movw    $0x4C01, %ax
    int     $0x21

    .data
listName:    .asciz "WRITES.BIN"
scratchName: .asciz "BASELINE.TMP"

    .bss
    .balign 2
list:     .space 2 + 2 * 1024
listEnd:
bytes:    .space 0x8000
