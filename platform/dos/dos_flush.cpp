// Disk flush: DOS writes its dirty buffers (INT 21h AH=0Dh), then a SMARTDRV-compatible
// write-behind cache commits its own (INT 2Fh AX=4A10h BX=0001h). Without such a cache
// nothing answers the second call and nothing happens.
#include "platform/platform.h"

void dosFlushDisk() {
    uint16_t ax = 0x0D00;
    asm volatile("int $0x21\n\tcld" : "+a"(ax) : : "memory");
    // A resident cache is not bound to keep our registers: BP is saved here, the rest
    // is declared lost.
    uint32_t eax = 0x4A10;
    uint32_t ebx = 0x0001;
    asm volatile("pushl %%ebp\n\t"
                 "int $0x2F\n\t"
                 "popl %%ebp\n\t"
                 "cld"
                 : "+a"(eax), "+b"(ebx)
                 :
                 : "ecx", "edx", "esi", "edi", "memory");
}
