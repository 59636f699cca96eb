// The fuzzer's in-memory files: the INI it feeds and the log the loader writes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

struct MemoryFiles {
    const uint8_t* ini;      // nullptr: no TESSARIX.INI
    size_t iniSize;
    size_t readPos;
    std::vector<uint8_t> log;
};

MemoryFiles& memoryFiles();
