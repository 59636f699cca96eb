// The driver's own DOS and BIOS calls: a register block for INT 21h and thin wrappers around it.
#pragma once
#include <stdint.h>

struct DosRegs {
    uint16_t ax, bx, cx, dx, si, di, ds, es;
    uint16_t flags;
};

extern "C" {
void dosInt21(DosRegs* regs);
uint32_t execProgram(const char* path, const void* paramBlock);
void setTextMode3();
uint16_t codeSegment();
void copyFromFar(uint16_t segment, uint16_t offset, void* destination, uint16_t count);
}

inline constexpr uint32_t kExecFailed = 0x10000;

// Every wrapper returns true on success; on failure `error` (where given) holds the DOS error code.
bool dosOpen(const char* name, uint8_t mode, uint16_t& handle);
bool dosCreateFile(const char* name, uint16_t& handle);
bool dosReadFile(uint16_t handle, void* buffer, uint16_t count, uint16_t& got);
// Writes `count` bytes from segment:offset, which may lie outside our own segment.
bool dosWriteFar(uint16_t handle, uint16_t segment, uint16_t offset, uint16_t count, uint16_t& written);
bool dosWriteFile(uint16_t handle, const void* bytes, uint16_t count);
void dosCloseFile(uint16_t handle);
void dosPrintText(const char* dollarTerminated);
uint32_t dosGetVector(uint8_t vector);
void dosSetVector(uint8_t vector, uint32_t handler);
uint16_t dosCurrentPsp();
void dosSetPsp(uint16_t psp);
// AH=4Dh: low byte the exit code, high byte how the program ended.
uint16_t dosChildReturnCode();
// Ends the current process (inside a hook: the program under test).
void dosTerminate(uint8_t exitCode);
