// The DOS services for loading one catalogue from memory: TESSARIX.INI is held here,
// filled beforehand by the caller, and TESSARIX.LOG is kept here, so loading leaves
// nothing behind on disk. For the host tools and tests that load a catalogue and
// nothing more; it stands in for platform/host/, so it is never linked beside it.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

// The platform layer knows no file names of the program's: the caller names the two
// files this machine holds (common/file_names.h has them).
struct MemoryDos {
    const char* iniName = nullptr;  // the one file that opens for reading
    const char* logName = nullptr;  // the one file that may be created and deleted
    bool iniOpens = false;          // false: TESSARIX.INI cannot be opened
    bool iniReads = false;          // false: the read call fails
    std::vector<uint8_t> ini;       // what reading the file gives, from its start
    uint32_t iniSize = 0;           // the file's whole size, as seeking to its end gives it
    size_t readPosition = 0;        // where the next read of TESSARIX.INI starts
    std::vector<uint8_t> log;       // what the loader wrote to TESSARIX.LOG
    bool logExists = false;
};

// The one in-memory machine that the platform operations use.
MemoryDos& memoryDos();
