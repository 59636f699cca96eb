// PROBE.COM: times a program in DOSBox for tools/bench.sh. It reads PROBE.IN (the program,
// its command tail, the keys to hand it), fills the memory the program will get with a
// pattern, starts the program with its own INT 16h and INT 21h hooks, and writes PROBE.OUT:
// the timer at the start, at every key wait and at the end; the DOS writes (their sizes);
// the deepest stack the program reached. WRITES.BIN gets the write sizes for WRITES.COM.
//
// The timer is the BIOS tick count at 0040:006Ch and PIT channel 0, switched to mode 2
// for the run so that it counts down once per tick (mode 3 counts each tick twice).
    .code16
    .section .com_entry, "ax"
    .globl _start
_start:
    cld
    movw    $stackTop, %sp
    movw    $__bss_start, %di
    movw    $__bss_end, %cx
    subw    %di, %cx
    xorb    %al, %al
    rep stosb
    // Give back everything past our image and stack: the program gets it.
    movw    $__bss_end + 15, %bx
    shrw    $4, %bx
    movw    %bx, ourParagraphs
    movb    $0x4A, %ah
    int     $0x21

    // PROBE.IN into control.
    movw    $0x3D00, %ax
    movw    $probeInName, %dx
    int     $0x21
    jc      fail
    movw    %ax, %bx
    movb    $0x3F, %ah
    movw    $CONTROL_SIZE, %cx
    movw    $control, %dx
    int     $0x21
    movb    $0x3E, %ah
    int     $0x21

    // The pattern over the next 68 KB: the program's PSP, image and stack land in there.
    movw    %cs, %ax
    addw    ourParagraphs, %ax
    incw    %ax                      // past the free block's memory control block
    movw    %ax, %es
    movw    $0x1100 / 0x100, %dx     // 17 blocks of 4 KB
1:  xorw    %di, %di
    movw    $0x800, %cx
    movw    $PATTERN, %ax
    rep stosw
    movw    %es, %ax
    addw    $0x100, %ax
    movw    %ax, %es
    decw    %dx
    jnz     1b
    pushw   %cs
    popw    %es

    // PIT channel 0: mode 2, count 65536, the BIOS tick rate as before.
    cli
    movb    $0x34, %al
    outb    %al, $0x43
    xorb    %al, %al
    outb    %al, $0x40
    outb    %al, $0x40
    sti

    // Hooks.
    movw    $0x3516, %ax
    int     $0x21
    movw    %bx, oldInt16
    movw    %es, oldInt16 + 2
    movw    $0x3521, %ax
    int     $0x21
    movw    %bx, oldInt21
    movw    %es, oldInt21 + 2
    pushw   %cs
    popw    %es
    movw    $0x2516, %ax
    movw    $int16Hook, %dx
    int     $0x21
    movw    $0x2521, %ax
    movw    $int21Hook, %dx
    int     $0x21

    // The parameter block: our environment, the tail from PROBE.IN, our FCBs.
    movw    $controlTail, execTail
    movw    %cs, execTail + 2
    movw    %cs, execFcb1 + 2
    movw    %cs, execFcb2 + 2

    movw    $startTime, %di
    call    readTime
    movw    %sp, savedSp
    movw    $0x4B00, %ax
    movw    $controlProgram, %dx
    movw    $execBlock, %bx
    int     $0x21
    // DOS keeps only CS:IP across EXEC.
    cli
    movw    %cs, %bx
    movw    %bx, %ss
    movw    %cs:savedSp, %sp
    sti
    movw    %bx, %ds
    movw    %bx, %es
    cld
    jnc     2f
    movw    %ax, execError
2:  movw    $endTime, %di
    call    readTime

    // Unhook, and the PIT back to mode 3.
    pushw   %ds
    movw    $0x2516, %ax
    ldsw    oldInt16, %dx
    int     $0x21
    popw    %ds
    pushw   %ds
    movw    $0x2521, %ax
    ldsw    oldInt21, %dx
    int     $0x21
    popw    %ds
    cli
    movb    $0x36, %al
    outb    %al, $0x43
    xorb    %al, %al
    outb    %al, $0x40
    outb    %al, $0x40
    sti

    movb    $0x4D, %ah
    int     $0x21
    movw    %ax, exitCode

    // The deepest stack: the lowest word above the floor that is no longer the pattern.
    movw    controlStackFloor, %di
    testw   %di, %di
    jz      4f
    incw    %di                      // the pattern lies on even addresses
    andw    $0xFFFE, %di
    movw    programSegment, %es
    movw    $0xFFFE, %cx
    subw    %di, %cx
    shrw    $1, %cx
    movw    $PATTERN, %ax
    repe scasw
    jne     3f
    movw    $0xFFFE + 2, %di         // all pattern: nothing found
3:  subw    $2, %di
    movw    %di, stackLowest
    pushw   %cs
    popw    %es

4:  movw    $probeOutName, %dx
    movw    $results, %si
    movw    $RESULTS_SIZE, %cx
    call    writeFile
    movw    $writesName, %dx
    movw    $writeCount, %si
    movw    writeCount, %cx
    cmpw    $MAX_WRITES, %cx
    jbe     5f
    movw    $MAX_WRITES, %cx
5:  shlw    $1, %cx
    addw    $2, %cx
    call    writeFile
    movw    $0x4C00, %ax
    int     $0x21

fail:
    movw    $0x4C01, %ax
    int     $0x21

// DX = name, SI = bytes, CX = count.
writeFile:
    pushw   %cx
    movb    $0x3C, %ah
    xorw    %cx, %cx
    int     $0x21
    popw    %cx
    jc      1f
    movw    %ax, %bx
    movb    $0x40, %ah
    movw    %si, %dx
    int     $0x21
    movb    $0x3E, %ah
    int     $0x21
1:  ret

// Stores the time at CS:DI: the tick count (4 bytes) and the PIT count (2 bytes, counting
// down). Keeps every register but DI's target; may run inside a hook.
readTime:
    pushfw
    pushl   %eax
    pushl   %edx
    pushw   %ds
    cli
    xorb    %al, %al                 // latch channel 0
    outb    %al, $0x43
    inb     $0x40, %al
    movb    %al, %dl
    inb     $0x40, %al
    movb    %al, %dh
    movw    %dx, %cs:4(%di)
    movw    $0x40, %ax
    movw    %ax, %ds
    movl    0x6C, %eax
    // A tick whose interrupt is still pending (interrupts were off) is not counted yet.
    pushw   %ax
    movb    $0x0A, %al               // OCW3: read the IRR
    outb    %al, $0x20
    inb     $0x20, %al
    testb   $1, %al
    popw    %ax
    jz      1f
    cmpw    $0x8000, %dx
    jb      1f
    incl    %eax
1:  movl    %eax, %cs:(%di)
    popw    %ds
    popl    %edx
    popl    %eax
    popfw
    ret

// INT 16h: a read (AH=00h/10h) is a key wait: note the time and the writes so far, hand
// out the next key (Esc once the list is used up). A check (AH=01h/11h) finds no key.
int16Hook:
    cmpb    $0x00, %ah
    je      1f
    cmpb    $0x10, %ah
    je      1f
    cmpb    $0x01, %ah
    je      3f
    cmpb    $0x11, %ah
    je      3f
    ljmpw   *%cs:oldInt16
3:  pushw   %bp
    movw    %sp, %bp
    orw     $0x40, 6(%bp)            // ZF in the caller's flags: no key waiting
    popw    %bp
    iretw
1:  pushw   %ds
    pushw   %di
    pushw   %bx
    movw    %cs, %bx
    movw    %bx, %ds
    movw    %sp, %bx
    movw    %ss:8(%bx), %ax          // the caller's CS: the program's segment
    movw    %ax, programSegment
    movw    waitCount, %bx
    cmpw    $MAX_WAITS, %bx
    jae     2f
    shlw    $3, %bx
    leaw    waits(%bx), %di
    call    readTime
    movw    writeCount, %ax
    movw    %ax, 6(%di)
    incw    waitCount
2:  movw    $0x011B, %ax             // Esc
    movw    keyIndex, %bx
    cmpw    controlKeyCount, %bx
    jae     4f
    shlw    $1, %bx
    movw    controlKeys(%bx), %ax
    incw    keyIndex
4:  popw    %bx
    popw    %di
    popw    %ds
    iretw

// INT 21h: note the caller's segment (a program that ends before its first key wait or
// write is still found), count the writes (AH=40h) and keep their sizes.
int21Hook:
    pushw   %ds
    pushw   %bx
    pushw   %cs
    popw    %ds
    movw    %sp, %bx
    movw    %ss:6(%bx), %bx          // the caller's CS
    pushw   %ax
    movw    %cs, %ax
    cmpw    %ax, %bx                 // the probe's own calls do not count
    popw    %ax
    je      2f
    movw    %bx, programSegment
    cmpb    $0x40, %ah
    jne     2f
    movw    writeCount, %bx
    cmpw    $MAX_WRITES, %bx
    jae     1f
    shlw    $1, %bx
    movw    %cx, writeSizes(%bx)
1:  incw    writeCount
2:  popw    %bx
    popw    %ds
    ljmpw   *%cs:oldInt21

    .set PATTERN, 0x5AA5
    .set MAX_WAITS, 64
    .set MAX_WRITES, 1024
    .set MAX_KEYS, 64

    .data
probeInName:  .asciz "PROBE.IN"
probeOutName: .asciz "PROBE.OUT"
writesName:   .asciz "WRITES.BIN"
execBlock:
    .word 0                          // environment: a copy of ours
execTail:  .word 0, 0
execFcb1:  .word 0x5C, 0
execFcb2:  .word 0x6C, 0

    .bss
    .balign 2
ourParagraphs: .space 2
savedSp:       .space 2
oldInt16:      .space 4
oldInt21:      .space 4
keyIndex:      .space 2

// PROBE.IN, as tools/bench writes it.
control:
controlKeyCount:   .space 2
controlStackFloor: .space 2          // offset where the stack scan starts; 0: no scan
controlProgram:    .space 64         // NUL-terminated path
controlTail:       .space 64         // length byte, text, CR
controlKeys:       .space 2 * MAX_KEYS
    .set CONTROL_SIZE, . - control

// PROBE.OUT, as tools/bench reads it.
results:
waitCount:      .space 2
execError:      .space 2
exitCode:       .space 2
stackLowest:    .space 2
programSegment: .space 2
startTime:      .space 8             // ticks (4), PIT (2), unused (2)
endTime:        .space 8
waits:          .space 8 * MAX_WAITS // ticks (4), PIT (2), writes so far (2)
    .set RESULTS_SIZE, . - results

// WRITES.BIN: the count, then the sizes.
writeCount:     .space 2
writeSizes:     .space 2 * MAX_WRITES

    .balign 16
    .space 2048
stackTop:
