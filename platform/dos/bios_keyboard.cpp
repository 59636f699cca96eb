// BIOS keyboard service on INT 16h.
#include "platform/dos/interrupt_call.h"
#include "platform/platform.h"

uint16_t biosReadKey() {
    // AH=10h, the enhanced read: the gray cursor keys arrive with character code E0h
    // instead of being folded into the keypad's 00h codes.
    InterruptRegisters registers{};
    registers.ax = 0x1000;
    interruptCall<0>(0x16, registers);
    return registers.ax;
}
