// WRITES.COM, the stand-in for a save in tools/bench.sh: issues the DOS calls of the
// program's save, in its order, on files of its own: creates SAVE.TMP, issues the writes
// listed in WRITES.BIN (a count, then the size of each write) as the save issued them,
// closes the file, flushes (INT 21h AH=0Dh, INT 2Fh AX=4A10h), deletes SAVE.INI (a copy
// of the INI), flushes, renames SAVE.TMP to SAVE.INI. Exit code: 0, or 1 on a DOS failure.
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
    call    flush
    movb    $0x41, %ah
    movw    $iniName, %dx
    int     $0x21
    jc      fail
    call    flush
    movb    $0x56, %ah
    movw    $scratchName, %dx
    movw    $iniName, %di
    int     $0x21
    jc      fail
    movw    $0x4C00, %ax
    int     $0x21
flush:
    movb    $0x0D, %ah
    int     $0x21
    movw    $0x4A10, %ax
    movw    $0x0001, %bx
    int     $0x2F
    ret
fail:
    movw    $0x4C01, %ax
    int     $0x21

    .data
listName:    .asciz "WRITES.BIN"
scratchName: .asciz "SAVE.TMP"
iniName:     .asciz "SAVE.INI"

    .bss
    .balign 2
list:     .space 2 + 2 * 1024
listEnd:
bytes:    .space 0x8000
