// BIOS video services on INT 10h: set the mode, set the cursor shape.
#include "platform/dos/interrupt_call.h"
#include "platform/platform.h"

namespace {

void videoCall(uint16_t ax, uint16_t cx) {
    InterruptRegisters registers{};
    registers.ax = ax;
    registers.cx = cx;
    interruptCall<kReadsCx>(0x10, registers);
}

}  // namespace

void biosSetVideoMode(uint8_t mode) { videoCall(mode, 0); }  // AH=00h, AL=mode

void biosSetCursorShape(uint16_t shape) { videoCall(0x0100, shape); }  // AH=01h, CX=shape
