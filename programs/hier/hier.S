// HIER.COM, for MENU.BAT: prints the current drive and directory as two lines of a batch
// file, "SET TXDRIVE=C:" and "SET TXFOLDER=\TESSARIX", so that MENU.BAT, run in its own
// directory, knows where to come back to after every game, without a line to edit and on
// every DOS (no PROMPT trick, no TRUENAME). Exit code 0, or 1 when DOS refuses a call.
    .code16
    .section .com_entry, "ax"
    .globl _start
_start:
    movb    $0x19, %ah              // current drive: AL = 0 for A:
    int     $0x21
    addb    %al, letter
    movb    $0x47, %ah              // current directory of drive DL = 0 (the current one),
    xorb    %dl, %dl                // without drive and leading backslash, into DS:SI
    movw    $folder, %si
    int     $0x21
    jc      fail
    movw    %si, %di                // find its terminating NUL ...
    xorb    %al, %al
    movw    $-1, %cx
    cld
    repne scasb
    decw    %di
    movw    $0x0A0D, (%di)          // ... and end the line there with CR LF
    leaw    2(%di), %cx
    subw    $text, %cx
    movw    $text, %dx
    movw    $1, %bx                 // standard output, which MENU.BAT redirects
    movb    $0x40, %ah
    int     $0x21
    jc      fail
    cmpw    %ax, %cx                // a full disk takes fewer bytes
    jne     fail
    movw    $0x4C00, %ax
    int     $0x21
fail:
    movw    $0x4C01, %ax
    int     $0x21

text:
    .ascii  "SET TXDRIVE="
letter:
    .ascii  "A:\r\nSET TXFOLDER=\\"
// The directory goes on from here, beyond the end of the file: DOS gives a .COM program the
// whole segment, and AH=47h writes at most 64 bytes.
folder:
