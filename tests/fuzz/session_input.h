// One fuzz input split into a session: the INI, the keys pressed, the injected DOS
// failures, and which files an earlier run left behind.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "platform/host/host_machine.h"

struct InjectedFault {
    host::FaultOp op;
    const char* name;
    uint32_t skip;
    uint32_t count;  // 0: every call from `skip` on
    uint16_t error;
};

struct SessionInput {
    std::string ini;
    std::vector<uint16_t> keys;
    std::vector<InjectedFault> faults;
    bool iniAsPendingTmp;  // the INI is still TESSARIX.TMP, as after a failed rename
    bool staleFiles;       // an old _RUN.BAT and TESSARIX.LOG are there
    bool iniReadOnly;      // TESSARIX.INI without write permission
};

// Byte 0: the number of keys; byte 1: bits 0-3 the number of faults, bits 4-6 the three
// flags; then one byte per key, three bytes per fault, and the rest is the INI. A short
// input simply has fewer parts.
SessionInput splitSessionInput(const uint8_t* data, size_t size);
