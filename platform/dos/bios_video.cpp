// BIOS video services on INT 10h: set the mode, set the cursor shape.
#include "platform/platform.h"

namespace {

// Some video BIOSes trash BP and the high halves of registers they do not answer in,
// so BP is saved here and the compiler keeps nothing else in registers across the call.
void videoCall(uint16_t ax, uint16_t cx) {
    asm volatile("pushl %%ebp\n\t"
                 "int $0x10\n\t"
                 "popl %%ebp\n\t"
                 "cld"
                 : "+a"(ax), "+c"(cx)
                 :
                 : "ebx", "edx", "esi", "edi", "memory");
}

}  // namespace

void biosSetVideoMode(uint8_t mode) { videoCall(mode, 0); }   // AH=00h, AL=mode

void biosSetCursorShape(uint16_t shape) { videoCall(0x0100, shape); }   // AH=01h, CX=shape
