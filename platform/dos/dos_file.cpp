// File services on INT 21h: open, read, seek, close, create, write, delete, rename.
// DOS reports failure with CF set and the error code in AX.
#include "platform/dos/interrupt_call.h"
#include "platform/platform.h"

namespace {

// AH=3Ch and AH=3Dh: a name in DS:DX in, a handle in AX out.
bool openWith(uint16_t function, uint16_t attributes, const char* name, FileHandle& handle) {
    InterruptRegisters registers{};
    registers.ax = function;
    registers.cx = attributes;
    registers.dx = offsetOf(name);
    interruptCall<kReadsCx | kReadsDx>(0x21, registers);
    handle = registers.ax;
    return !registers.carry;
}

// AH=3Fh and AH=40h: handle in BX, count in CX, buffer in DS:DX; AX is the count moved.
bool transfer(uint16_t function, FileHandle handle, const void* buffer, uint16_t count, uint16_t& moved) {
    InterruptRegisters registers{};
    registers.ax = function;
    registers.bx = handle;
    registers.cx = count;
    registers.dx = offsetOf(buffer);
    interruptCall<kReadsBx | kReadsCx | kReadsDx>(0x21, registers);
    moved = registers.carry ? 0 : registers.ax;
    return !registers.carry;
}

// AH=41h and AH=56h: 0, or the DOS error code from AX.
DosError nameCall(uint16_t function, const char* name, const char* newName) {
    InterruptRegisters registers{};
    registers.ax = function;
    registers.dx = offsetOf(name);
    registers.di = offsetOf(newName);  // ES:DI, the new name of a rename
    interruptCall<kReadsDx | kReadsDi>(0x21, registers);
    return registers.carry ? registers.ax : 0;
}

}  // namespace

bool dosOpenRead(const char* name, FileHandle& handle) {
    return openWith(0x3D00, 0, name, handle);  // AL=0: read only
}

bool dosCreate(const char* name, FileHandle& handle) {
    return openWith(0x3C00, 0, name, handle);  // CX=0: normal attributes
}

bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got) {
    return transfer(0x3F00, handle, buffer, maxCount, got);
}

bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written) {
    return transfer(0x4000, handle, bytes, count, written);
}

bool dosSeekEnd(FileHandle handle, uint32_t& size) {
    InterruptRegisters registers{};
    registers.ax = 0x4202;  // AL=2: relative to the end, by CX:DX = 0
    registers.bx = handle;
    interruptCall<kReadsBx | kReadsCx | kReadsDx>(0x21, registers);
    size = (static_cast<uint32_t>(registers.dx) << 16) | registers.ax;
    return !registers.carry;
}

bool dosClose(FileHandle handle) {
    InterruptRegisters registers{};
    registers.ax = 0x3E00;
    registers.bx = handle;
    interruptCall<kReadsBx>(0x21, registers);
    return !registers.carry;
}

DosError dosDelete(const char* name) { return nameCall(0x4100, name, nullptr); }

DosError dosRename(const char* oldName, const char* newName) { return nameCall(0x5600, oldName, newName); }
