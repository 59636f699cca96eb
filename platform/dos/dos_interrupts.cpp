// Interrupt vectors and DOS's Ctrl-Break checking on INT 21h, and raising INT 1Bh.
#include "platform/dos/interrupt_call.h"
#include "platform/platform.h"

FarAddress dosGetVector(uint8_t interrupt) {
    InterruptRegisters registers{};
    registers.ax = static_cast<uint16_t>(0x3500 | interrupt);
    interruptCall<0>(0x21, registers);  // the answer comes in ES:BX
    return (static_cast<FarAddress>(registers.es) << 16) | registers.bx;
}

void dosSetVector(uint8_t interrupt, FarAddress handler) {
    InterruptRegisters registers{};
    registers.ax = static_cast<uint16_t>(0x2500 | interrupt);
    registers.ds = static_cast<uint16_t>(handler >> 16);  // the handler goes in DS:DX
    registers.dx = static_cast<uint16_t>(handler);
    interruptCall<kReadsDs | kReadsDx>(0x21, registers);
}

bool dosGetBreakCheck() {
    InterruptRegisters registers{};
    registers.ax = 0x3300;
    interruptCall<0>(0x21, registers);
    return (registers.dx & 0xFF) != 0;  // DL: 0 off, 1 on
}

void dosSetBreakCheck(bool on) {
    InterruptRegisters registers{};
    registers.ax = 0x3301;
    registers.dx = on ? 1 : 0;
    interruptCall<kReadsDx>(0x21, registers);
}

void invokeCtrlBreak() {
    InterruptRegisters registers{};
    interruptCall<0>(0x1B, registers);
}
