// The DOS services for loading one catalogue from memory: TESSARIX.INI is the file the
// user named, read beforehand, and TESSARIX.LOG is kept in memory, so checking a
// catalogue leaves nothing behind on disk.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct MemoryDos {
    bool iniOpens = false;        // false: TESSARIX.INI cannot be opened
    bool iniReads = false;        // false: the read call fails
    std::vector<uint8_t> ini;     // the first bytes of the file, at most one buffer's worth
    uint32_t iniSize = 0;         // the file's whole size, as seeking to its end gives it
    std::vector<uint8_t> log;     // what the loader wrote to TESSARIX.LOG
    bool logExists = false;
};

// The one in-memory machine that the platform operations use.
MemoryDos& memoryDos();
