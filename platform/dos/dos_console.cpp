// Console output and process exit on INT 21h.
#include "platform/dos/interrupt_call.h"
#include "platform/platform.h"

void dosPrint(const char* dollarTerminated) {
    InterruptRegisters registers{};
    // AH=09h prints up to the first "$", so the text cannot contain one.
    registers.ax = 0x0900;
    registers.dx = offsetOf(dollarTerminated);
    interruptCall<kReadsDx>(0x21, registers);
}

void dosExit(uint8_t exitCode) {
    InterruptRegisters registers{};
    // AH=4Ch ends the process with AL as exit code: 2 gives 4C02h.
    registers.ax = static_cast<uint16_t>(0x4C00 | exitCode);
    interruptCall<0>(0x21, registers);
    __builtin_unreachable();
}
