// The one way into DOS and the BIOS: every INT 21h, 10h, 16h and 2Fh call (and the
// raised INT 1Bh) fills a register block and hands it to interruptCall.
#pragma once
#include <stdint.h>

// The registers a service reads and answers in, as the BIOS and DOS manuals list them
// (SI is left out: none of the services used here reads it).
struct InterruptRegisters {
    uint16_t ax, bx, cx, dx, di;
    uint16_t ds;  // in: DS, and ES, for the call (only with kReadsDs; else ours)
    uint16_t es;  // out: ES as the service left it, for answers in ES:BX
    bool carry;   // out: CF, the failure flag of DOS's file services
};

// Which fields of the block a service reads besides AX (the template argument of
// interruptCall). A register the service does not read is not loaded at all, so that a
// call costs little more than the INT instruction it stands for.
enum ServiceReads : uint8_t { kReadsBx = 1, kReadsCx = 2, kReadsDx = 4, kReadsDi = 8, kReadsDs = 16 };

// Bit 16 of EAX for interruptEntry: DS comes in the high half of EDX. A vector's offset,
// the interrupt's number times 4, leaves the two low bits of EAX's high half free.
inline constexpr uint32_t kGivesDs = 0x10000;

// interrupt_call.S. In: the block in the general registers, the interrupt's offset in
// the vector table in the high half of EAX, and with kGivesDs in it DS in the high half
// of EDX (without it: ours). Out:
// ES:AX in EAX, BX:DX in EDX and the flags from the service; every other register is
// kept. No service used here answers in both AX and ES, or both DX and BX. Reached with
// callw: it returns with a 16-bit return address.
extern "C" void interruptEntry();

// Runs `interrupt` with the block's registers and stores the answer (AX, BX, DX, ES and
// CF) back into it. The carry flag is set when the service starts, so that a DOS (or a
// resident program) that does not know a function and returns without touching CF reads
// as a failure; none of the services used here reads CF as an input. EBX, ECX, ESI, EDI,
// EBP, DS, ES and the stack are kept whatever the service does, and DF is clear
// afterwards. Always inlined: the block then lives in registers.
template <uint8_t reads>
[[gnu::always_inline]] inline void interruptCall(uint8_t interrupt, InterruptRegisters& registers) {
    constexpr bool givesDs = (reads & kReadsDs) != 0;
    uint32_t eax = static_cast<uint32_t>(interrupt) << 18 | (givesDs ? kGivesDs : 0) | registers.ax;
    uint32_t edx;
    uint16_t cx;
    // Only a call that gives DS needs EDX's high half, so a service that reads neither DS
    // nor DX gets whatever EDX holds, which costs no instruction. ECX is kept by the
    // routine: likewise a service that does not read CX gets whatever it holds, and one
    // that does reads only CX, so only CX is loaded (no widening).
    if constexpr (givesDs) {
        edx = static_cast<uint32_t>(registers.ds) << 16 | registers.dx;
    } else if constexpr ((reads & kReadsDx) != 0) {
        edx = registers.dx;
    } else {
        asm volatile("" : "=d"(edx));
    }
    if constexpr ((reads & kReadsCx) != 0) {
        cx = registers.cx;
    } else {
        asm volatile("" : "=c"(cx));
    }
    // EBX and EDI are the compiler's to keep: passed only when the service reads them.
    if constexpr ((reads & kReadsBx) != 0 && (reads & kReadsDi) != 0) {
        asm volatile("callw interruptEntry"
                     : "+a"(eax), "+d"(edx), "=@ccc"(registers.carry)
                     : "c"(cx), "b"(static_cast<uint32_t>(registers.bx)),
                       "D"(static_cast<uint32_t>(registers.di))
                     : "memory");
    } else if constexpr ((reads & kReadsBx) != 0) {
        asm volatile("callw interruptEntry"
                     : "+a"(eax), "+d"(edx), "=@ccc"(registers.carry)
                     : "c"(cx), "b"(static_cast<uint32_t>(registers.bx))
                     : "memory");
    } else if constexpr ((reads & kReadsDi) != 0) {
        asm volatile("callw interruptEntry"
                     : "+a"(eax), "+d"(edx), "=@ccc"(registers.carry)
                     : "c"(cx), "D"(static_cast<uint32_t>(registers.di))
                     : "memory");
    } else {
        asm volatile("callw interruptEntry"
                     : "+a"(eax), "+d"(edx), "=@ccc"(registers.carry)
                     : "c"(cx)
                     : "memory");
    }
    registers.ax = static_cast<uint16_t>(eax);
    registers.es = static_cast<uint16_t>(eax >> 16);
    registers.dx = static_cast<uint16_t>(edx);
    registers.bx = static_cast<uint16_t>(edx >> 16);
}

// DS:DX, DS:DI and friends take a pointer's offset: the .COM's one segment is DS=ES=SS.
// The address of a static buffer or name is fixed only at the link, so the optimiser
// would keep a cut to 16 bits and a widening back to 32 at every call; handed over through
// an empty asm and assumed below 64 KB, it goes into the register as it is.
inline uint16_t offsetOf(const void* pointer) {
    uintptr_t address;
    asm("" : "=r"(address) : "0"(pointer));
    __builtin_assume(address <= 0xFFFF);
    return static_cast<uint16_t>(address);
}
