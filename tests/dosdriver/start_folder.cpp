// Remembering where the driver started, for the full names of its result files.
#include "start_folder.h"
#include "dos_services.h"

namespace {

uint16_t offsetOf(const void* p) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

bool StartFolder::capture() {
    DosRegs regs{};
    regs.ax = 0x1900;  // current drive, 0 = A:
    regs.ds = regs.es = codeSegment();
    dosInt21(&regs);
    const uint8_t drive = static_cast<uint8_t>(regs.ax);

    char directory[64] = {};
    regs = DosRegs{};
    regs.ax = 0x4700;  // current directory of the default drive, without drive and leading "\"
    regs.ds = regs.es = codeSegment();
    regs.si = offsetOf(directory);
    dosInt21(&regs);
    if (regs.flags & 1) return false;
    uint8_t at = 0;
    folder_[at++] = static_cast<char>('A' + drive);
    folder_[at++] = ':';
    folder_[at++] = '\\';
    for (uint8_t i = 0; i + 1u < sizeof directory && directory[i]; ++i) folder_[at++] = directory[i];
    if (at > 3) folder_[at++] = '\\';
    folder_[at] = 0;
    return true;
}

const char* StartFolder::file(const char* name) {
    uint8_t at = 0;
    for (const char* c = folder_; *c; ++c) file_[at++] = *c;
    while (*name && at + 1u < sizeof file_) file_[at++] = *name++;
    file_[at] = 0;
    return file_;
}
