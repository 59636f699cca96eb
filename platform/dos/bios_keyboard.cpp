// BIOS keyboard service on INT 16h.
#include "platform/platform.h"

uint16_t biosReadKey() {
    // AH=10h, the enhanced read: the gray cursor keys arrive with character code E0h
    // instead of being folded into the keypad's 00h codes.
    uint16_t ax = 0x1000;
    asm volatile("int $0x16\n\tcld" : "+a"(ax) : : "memory");
    return ax;
}
