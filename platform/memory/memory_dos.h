// The DOS services for loading one catalogue from memory: TESSARIX.INI is held here,
// filled beforehand by the caller, and TESSARIX.LOG is kept here, so loading leaves
// nothing behind on disk. For the host tools and tests that load a catalogue and
// nothing more; it stands in for platform/host/, so it is never linked beside it.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

struct MemoryDos {
    bool iniOpens = false;        // false: TESSARIX.INI cannot be opened
    bool iniReads = false;        // false: the read call fails
    std::vector<uint8_t> ini;     // what reading the file gives, from its start
    uint32_t iniSize = 0;         // the file's whole size, as seeking to its end gives it
    size_t readPosition = 0;      // where the next read of TESSARIX.INI starts
    std::vector<uint8_t> log;     // what the loader wrote to TESSARIX.LOG
    bool logExists = false;
};

// The one in-memory machine that the platform operations use.
MemoryDos& memoryDos();
