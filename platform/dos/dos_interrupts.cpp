// Interrupt vectors and DOS's Ctrl-Break checking on INT 21h, and raising INT 1Bh.
#include "platform/platform.h"

FarAddress dosGetVector(uint8_t interrupt) {
    uint16_t ax = static_cast<uint16_t>(0x3500 | interrupt);
    uint16_t segment;
    uint16_t offset;
    // The answer comes in ES:BX; ES must be DS again for the compiled code.
    asm volatile("pushw %%es\n\t"
                 "int $0x21\n\t"
                 "movw %%es, %%cx\n\t"
                 "popw %%es\n\t"
                 "cld"
                 : "+a"(ax), "=b"(offset), "=c"(segment));
    return (static_cast<FarAddress>(segment) << 16) | offset;
}

void dosSetVector(uint8_t interrupt, FarAddress handler) {
    // The handler goes in DS:DX; DS is ours again right after the call.
    asm volatile("pushw %%ds\n\t"
                 "movw %%cx, %%ds\n\t"
                 "int $0x21\n\t"
                 "popw %%ds\n\t"
                 "cld"
                 :
                 : "a"(static_cast<uint16_t>(0x2500 | interrupt)),
                   "c"(static_cast<uint16_t>(handler >> 16)),
                   "d"(static_cast<uint16_t>(handler))
                 : "memory");
}

bool dosGetBreakCheck() {
    uint16_t ax = 0x3300;
    uint16_t dx = 0;
    asm volatile("int $0x21\n\tcld" : "+a"(ax), "+d"(dx));
    return (dx & 0xFF) != 0;   // DL: 0 off, 1 on
}

void dosSetBreakCheck(bool on) {
    uint16_t ax = 0x3301;
    uint16_t dx = on ? 1 : 0;
    asm volatile("int $0x21\n\tcld" : "+a"(ax), "+d"(dx));
}

void invokeCtrlBreak() {
    asm volatile("int $0x1B\n\tcld" : : : "memory");
}
