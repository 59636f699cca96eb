// An in-memory stand-in for the DOS services, just enough for loading a catalogue
// from the fuzzer's bytes: TESSARIX.INI reads from memory, the log's writes are kept.
#include "tests/fuzz/memory_platform.h"

#include <cstdlib>
#include <cstring>

namespace {

// Serves one input and one log from a shared MemoryFiles, whose ini and iniSize are set from
// outside. Opening rewinds the read position, reads advance it, and log writes append to a vector.
// Of the remaining calls, some abort and the others do nothing or return a fixed answer.
constexpr FileHandle kIniHandle = 5;
constexpr FileHandle kLogHandle = 6;
MemoryFiles files;

}  // namespace

MemoryFiles& memoryFiles() { return files; }

bool dosOpenRead(const char* name, FileHandle& handle) {
    if (std::strcmp(name, "TESSARIX.INI") != 0 || files.ini == nullptr) return false;
    files.readPos = 0;
    handle = kIniHandle;
    return true;
}

bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got) {
    if (handle != kIniHandle) std::abort();
    size_t left = files.iniSize - files.readPos;
    // The minimum is taken before narrowing: 70000 bytes left and a maxCount of 512 give 512. At
    // the end got is 0, still with success.
    got = uint16_t(left < maxCount ? left : maxCount);
    std::memcpy(buffer, files.ini + files.readPos, got);
    files.readPos += got;
    return true;
}

bool dosSeekEnd(FileHandle handle, uint32_t& size) {
    if (handle != kIniHandle) std::abort();
    // Leaves readPos alone, so the next read continues where the last one stopped.
    size = uint32_t(files.iniSize);
    return true;
}

bool dosClose(FileHandle) { return true; }

bool dosCreate(const char* name, FileHandle& handle) {
    if (std::strcmp(name, "TESSARIX.LOG") != 0) std::abort();
    // Creating empties an existing file, as in DOS, so an earlier log does not carry over.
    files.log.clear();
    handle = kLogHandle;
    return true;
}

bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written) {
    // A DOS write of 0 bytes cuts the file at the current position, so a zero count aborts too.
    if (handle != kLogHandle || count == 0) std::abort();   // loading writes only the log
    files.log.insert(files.log.end(), bytes, bytes + count);
    written = count;
    return true;
}

DosError dosDelete(const char*) { return kDosFileNotFound; }
DosError dosRename(const char*, const char*) { return kDosFileNotFound; }
void dosPrint(const char*) {}
void dosExit(uint8_t) { std::abort(); }
FarAddress dosGetVector(uint8_t) { return 0; }
void dosSetVector(uint8_t, FarAddress) {}
bool dosGetBreakCheck() { return false; }
void dosSetBreakCheck(bool) {}
FarAddress ctrlCHandler() { return 1; }
FarAddress criticalErrorHandler() { return 2; }
FarAddress ctrlBreakHandler() { return 3; }
void invokeCtrlBreak() {}
void biosSetVideoMode(uint8_t) {}
void biosSetCursorShape(uint16_t) {}
uint16_t biosReadKey() { std::abort(); }
void putCell(uint8_t, uint8_t, uint8_t, uint8_t) {}
void putAttribute(uint8_t, uint8_t, uint8_t) {}
