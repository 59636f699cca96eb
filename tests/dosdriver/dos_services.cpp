// Thin wrappers that turn the driver's DOS calls into plain results.
#include "dos_services.h"

namespace {

// DS and ES start out as the driver's own segment, so most wrappers pass only an offset; one that
// needs another segment replaces it afterwards.
DosRegs callWith(uint16_t ax) {
    DosRegs regs{};
    regs.ax = ax;
    regs.ds = codeSegment();
    regs.es = regs.ds;
    return regs;
}

// The segment is dropped, so the object must lie in the segment that codeSegment() gives.
uint16_t offsetOf(const void* p) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p)); }

bool carry(const DosRegs& regs) { return (regs.flags & 1) != 0; }

}  // namespace

bool dosOpen(const char* name, uint8_t mode, uint16_t& handle) {
    DosRegs regs = callWith(static_cast<uint16_t>(0x3D00 | mode));
    regs.dx = offsetOf(name);
    dosInt21(&regs);
    // On failure AX is the DOS error code, so handle holds that instead; loadControlFile relies on
    // it to recognise a file that does not exist.
    handle = regs.ax;
    return !carry(regs);
}

// CX stays 0 from the cleared block, which asks for a file with normal attributes. An existing
// file of that name is emptied.
bool dosCreateFile(const char* name, uint16_t& handle) {
    DosRegs regs = callWith(0x3C00);
    regs.dx = offsetOf(name);
    dosInt21(&regs);
    handle = regs.ax;
    return !carry(regs);
}

bool dosReadFile(uint16_t handle, void* buffer, uint16_t count, uint16_t& got) {
    DosRegs regs = callWith(0x3F00);
    regs.bx = handle;
    regs.cx = count;
    regs.dx = offsetOf(buffer);
    dosInt21(&regs);
    // After a failure AX is an error code and must not be taken for a byte count.
    got = carry(regs) ? 0 : regs.ax;
    return !carry(regs);
}

bool dosWriteFar(uint16_t handle, uint16_t segment, uint16_t offset, uint16_t count, uint16_t& written) {
    DosRegs regs = callWith(0x4000);
    regs.bx = handle;
    regs.cx = count;
    regs.dx = offset;
    // DOS takes the buffer from DS:DX, so the caller's segment replaces the one set by callWith.
    regs.ds = segment;
    dosInt21(&regs);
    written = carry(regs) ? 0 : regs.ax;
    return !carry(regs);
}

bool dosWriteFile(uint16_t handle, const void* bytes, uint16_t count) {
    uint16_t written = 0;
    // DOS reports a full disk as a success with fewer bytes written, so the count must be compared
    // as well.
    return dosWriteFar(handle, codeSegment(), offsetOf(bytes), count, written) && written == count;
}

void dosCloseFile(uint16_t handle) {
    DosRegs regs = callWith(0x3E00);
    regs.bx = handle;
    dosInt21(&regs);
}

void dosPrintText(const char* dollarTerminated) {
    DosRegs regs = callWith(0x0900);
    regs.dx = offsetOf(dollarTerminated);
    dosInt21(&regs);
}

uint32_t dosGetVector(uint8_t vector) {
    DosRegs regs = callWith(static_cast<uint16_t>(0x3500 | vector));
    dosInt21(&regs);
    // DOS returns the handler in ES:BX. The segment goes in the high half, the form dosSetVector
    // takes: 0x12345678 means 1234:5678.
    return (static_cast<uint32_t>(regs.es) << 16) | regs.bx;
}

void dosSetVector(uint8_t vector, uint32_t handler) {
    DosRegs regs = callWith(static_cast<uint16_t>(0x2500 | vector));
    regs.ds = static_cast<uint16_t>(handler >> 16);
    regs.dx = static_cast<uint16_t>(handler);
    dosInt21(&regs);
}

uint16_t dosCurrentPsp() {
    DosRegs regs = callWith(0x5100);
    dosInt21(&regs);
    return regs.bx;
}

// DOS finds file handles through the current PSP, so this also switches which process's handles
// are in use.
void dosSetPsp(uint16_t psp) {
    DosRegs regs = callWith(0x5000);
    regs.bx = psp;
    dosInt21(&regs);
}

// DOS hands out the code once per ended program, so call this a single time after the program
// ends.
uint16_t dosChildReturnCode() {
    DosRegs regs = callWith(0x4D00);
    dosInt21(&regs);
    return regs.ax;
}

void dosTerminate(uint8_t exitCode) {
    DosRegs regs = callWith(static_cast<uint16_t>(0x4C00 | exitCode));
    dosInt21(&regs);
}
