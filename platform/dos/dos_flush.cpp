// Disk flush: DOS writes its dirty buffers (INT 21h AH=0Dh), then a SMARTDRV-compatible
// write-behind cache commits its own (INT 2Fh AX=4A10h BX=0001h). Without such a cache
// nothing answers the second call and nothing happens; interruptCall keeps our registers
// whatever a resident cache does with them.
#include "platform/dos/interrupt_call.h"
#include "platform/platform.h"

void dosFlushDisk() {
    InterruptRegisters registers{};
    registers.ax = 0x0D00;
    interruptCall<0>(0x21, registers);
    registers.ax = 0x4A10;
    registers.bx = 0x0001;
    interruptCall<kReadsBx>(0x2F, registers);
}
