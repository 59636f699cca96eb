// Makes chosen file calls of the program fail or write short, and tracks which handle is which file.
#include "dos_hook.h"
#include "dos_services.h"
#include "driver_state.h"

namespace {

using Name = char[kNameSize];

void nameAt(uint16_t segment, uint16_t offset, Name& name) {
    char path[81];
    copyFromFar(segment, offset, path, 80);
    path[80] = 0;
    fileNameOnly(path, name);
}

uint8_t failWith(HookFrame& frame, uint16_t error) {
    setLow16(frame.eax, error);
    frame.flags |= kCarryFlag;
    return 1;
}

// Runs the call on DOS with the program's registers and hands DOS's answer back to the program.
bool forward(HookFrame& frame) {
    DosRegs regs{low16(frame.eax), low16(frame.ebx), low16(frame.ecx),
                 low16(frame.edx), low16(frame.esi), low16(frame.edi),
                 frame.ds,         frame.es,         0};
    dosInt21(&regs);
    setLow16(frame.eax, regs.ax);
    setLow16(frame.ebx, regs.bx);
    setLow16(frame.ecx, regs.cx);
    setLow16(frame.edx, regs.dx);
    setLow16(frame.esi, regs.si);
    setLow16(frame.edi, regs.di);
    frame.ds = regs.ds;
    frame.es = regs.es;
    bool failed = (regs.flags & kCarryFlag) != 0;
    frame.flags = static_cast<uint16_t>(failed ? frame.flags | kCarryFlag : frame.flags & ~kCarryFlag);
    return !failed;
}

// AH=6Ch creates when it may truncate an existing file or may only make a new one; else it opens.
FileCall extendedOpenKind(uint16_t action) {
    uint8_t ifExists = action & 0x0F;
    uint8_t ifMissing = (action >> 4) & 0x0F;
    return (ifExists == 2 || (ifExists == 0 && ifMissing == 1)) ? FileCall::Create : FileCall::Open;
}

uint8_t openOrCreate(HookFrame& frame, FileCall call, uint16_t nameOffset) {
    Name name;
    nameAt(frame.ds, nameOffset, name);
    if (const FaultRule* rule = faultFor(call, name)) return failWith(frame, rule->error);
    if (forward(frame)) driver.handles.opened(low16(frame.eax), name);
    return 1;
}

uint8_t byName(HookFrame& frame, FileCall call) {
    Name name;
    nameAt(frame.ds, low16(frame.edx), name);
    const FaultRule* rule = faultFor(call, name);
    return rule ? failWith(frame, rule->error) : 0;
}

uint8_t byHandle(HookFrame& frame, FileCall call) {
    const char* name = driver.handles.nameOf(low16(frame.ebx));
    if (!name[0]) return 0;
    const FaultRule* rule = faultFor(call, name);
    return rule ? failWith(frame, rule->error) : 0;
}

uint8_t write(HookFrame& frame) {
    const char* name = driver.handles.nameOf(low16(frame.ebx));
    if (!name[0]) return 0;
    uint16_t length = 0;
    while (name[length]) ++length;
    const scenario::WriteFault fault =
        scenario::writeFaultFor(driver.faults.rules, driver.faults.count, name, length);
    if (fault.failure) return failWith(frame, fault.failure->error);
    // A short write reports the half it wrote; a lying one writes the half and reports the
    // whole count, as a disk that cannot store it.
    if (!fault.halved && !fault.lied) return 0;
    const bool lies = fault.lied;

    uint16_t asked = low16(frame.ecx);
    if (asked == 0) return 0;  // a 0-byte write cuts the file; there is nothing to halve
    uint16_t half = asked / 2;
    if (half == 0) {
        // Passing on a write of zero bytes would cut the file: write nothing at all instead.
        setLow16(frame.eax, 0);
        frame.flags &= static_cast<uint16_t>(~kCarryFlag);
    } else {
        setLow16(frame.ecx, half);
        forward(frame);
        setLow16(frame.ecx, asked);
    }
    if (lies && !(frame.flags & kCarryFlag)) setLow16(frame.eax, asked);
    return 1;
}

uint8_t close(HookFrame& frame) {
    uint16_t handle = low16(frame.ebx);
    const char* name = driver.handles.nameOf(handle);
    if (name[0]) {
        if (const FaultRule* rule = faultFor(FileCall::Close, name)) return failWith(frame, rule->error);
    }
    if (forward(frame)) driver.handles.closed(handle);
    return 1;
}

}  // namespace

const FaultRule* faultFor(FileCall call, const char* name) {
    uint16_t length = 0;
    while (name[length]) ++length;
    return scenario::faultFor(driver.faults.rules, driver.faults.count, call, name, length);
}

uint8_t dosHook(HookFrame& frame) {
    switch (high8(frame.eax)) {
    case 0x3C:
    case 0x5B: return openOrCreate(frame, FileCall::Create, low16(frame.edx));
    case 0x3D: return openOrCreate(frame, FileCall::Open, low16(frame.edx));
    case 0x6C: return openOrCreate(frame, extendedOpenKind(low16(frame.edx)), low16(frame.esi));
    case 0x3E: return close(frame);
    case 0x3F: return byHandle(frame, FileCall::Read);
    case 0x40: return write(frame);
    case 0x41: return byName(frame, FileCall::Delete);
    case 0x42: return byHandle(frame, FileCall::Seek);
    case 0x56: return byName(frame, FileCall::Rename);
    default: return 0;
    }
}
