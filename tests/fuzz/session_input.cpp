// Turning fuzz bytes into a session. Keys come from a table of the ones that do something
// (with the movement and the mark twice, since they are the everyday ones), plus a few
// that must be ignored; the failures hit the program's four files.
#include "tests/fuzz/session_input.h"

#include "common/file_names.h"

namespace {

constexpr uint16_t kKeys[] = {
    0x5000, 0x5000, 0x4800, 0x4800, 0x3920, 0x3920,  // Down, Up, Space
    0x5100, 0x4900, 0x4700, 0x4F00,                  // PgDn, PgUp, Home, End
    0x4B00, 0x4D00, 0x0F09, 0x0D2B, 0x0C2D,          // Left, Right, Tab, +, -
    0x1E61, 0x2044, 0x1051, 0x0231, 0x0B30,          // a, D, Q, 1, 0
    0x48E0, 0x50E0,                                  // Up and Down of the grey keys
    0x1C0D, 0x3B00, 0x4400, 0x011B,                  // Enter, F1, F10, Esc
    0x0000, 0x2E03, 0x3C00, 0x0E08, 0x0F00, 0x1E00,  // ignored: Ctrl-Break, Ctrl-C, F2,
                                                     // Backspace, Shift-Tab, Alt-A
};

constexpr const char* kFiles[] = {kIniFileName, kTmpFileName, kLogFileName, kLaunchFileName};

// Codes a real disk gives: access denied, write fault, general failure. "File not found"
// is left out: a DOS that calls a present file missing is not a failure to survive.
constexpr uint16_t kErrors[] = {5, 29, 31};

constexpr uint8_t kOps = 10;  // host::FaultOp, Open to Lie

}  // namespace

SessionInput splitSessionInput(const uint8_t* data, size_t size) {
    SessionInput input{};
    size_t at = 0;
    const size_t keyCount = at < size ? data[at++] : 0;
    const uint8_t flags = at < size ? data[at++] : 0;
    input.iniAsPendingTmp = (flags & 0x10) != 0;
    input.staleFiles = (flags & 0x20) != 0;
    input.iniReadOnly = (flags & 0x40) != 0;
    for (size_t k = 0; k < keyCount && at < size; ++k)
        input.keys.push_back(kKeys[data[at++] % (sizeof kKeys / sizeof kKeys[0])]);
    for (size_t f = 0; f < (flags & 0x0F) && at + 3 <= size; ++f, at += 3) {
        InjectedFault fault;
        fault.op = static_cast<host::FaultOp>(data[at] % kOps);
        fault.name = kFiles[(data[at] / kOps) % 4];
        fault.skip = data[at + 1] % 32;
        fault.count = data[at + 2] % 4;
        fault.error = kErrors[(data[at + 2] >> 2) % 3];
        input.faults.push_back(fault);
    }
    input.ini.assign(reinterpret_cast<const char*>(data + at), size - at);
    return input;
}
