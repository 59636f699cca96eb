// Console output and process exit on INT 21h.
#include "platform/platform.h"

void dosPrint(const char* dollarTerminated) {
    uint16_t ax = 0x0900;   // AL comes back changed on some DOS versions
    asm volatile("int $0x21\n\tcld"
                 : "+a"(ax)
                 : "d"(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(dollarTerminated)))
                 : "memory");
}

void dosExit(uint8_t exitCode) {
    asm volatile("int $0x21" : : "a"(static_cast<uint16_t>(0x4C00 | exitCode)) : "memory");
    __builtin_unreachable();
}
