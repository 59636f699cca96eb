// platform/platform.h on memory, only as far as loading a catalogue goes: the file
// operations on TESSARIX.INI and TESSARIX.LOG, and what common/exit_program.cpp needs to
// link. A call that loading never makes, or makes only by a fault of ours (another file
// written, a handle never given out, a write of zero bytes, ending the program), stops
// at once with a message, so the fuzzer and tessarix-check see it instead of a result.
#include "platform/memory/memory_dos.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/platform.h"

namespace {

constexpr FileHandle kIniHandle = 5;
constexpr FileHandle kLogHandle = 6;

MemoryDos dos;

[[noreturn, gnu::format(printf, 1, 2)]] void loaderFault(const char* what, ...) {
    fputs("in-memory DOS: loading a catalogue ", stderr);
    va_list arguments;
    va_start(arguments, what);
    vfprintf(stderr, what, arguments);
    va_end(arguments);
    fputc('\n', stderr);
    abort();
}

// A machine whose caller named no file holds none.
bool isNamed(const char* name, const char* expected) {
    return expected != nullptr && strcmp(name, expected) == 0;
}

}  // namespace

MemoryDos& memoryDos() { return dos; }

bool dosOpenRead(const char* name, FileHandle& handle) {
    if (!isNamed(name, dos.iniName) || !dos.iniOpens) return false;
    dos.readPosition = 0;
    handle = kIniHandle;
    return true;
}

bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got) {
    if (handle != kIniHandle) loaderFault("read a handle other than TESSARIX.INI's");
    if (!dos.iniReads) return false;
    const size_t left = dos.ini.size() - dos.readPosition;
    got = static_cast<uint16_t>(left < maxCount ? left : maxCount);
    // An empty file's bytes may sit at no address at all, which memcpy must not be given.
    if (got != 0) memcpy(buffer, dos.ini.data() + dos.readPosition, got);
    dos.readPosition += got;
    return true;
}

bool dosSeekEnd(FileHandle handle, uint32_t& size) {
    if (handle != kIniHandle) loaderFault("sought the end of a handle other than TESSARIX.INI's");
    size = dos.iniSize;
    return true;
}

bool dosClose(FileHandle handle) { return handle == kIniHandle || handle == kLogHandle; }

bool dosCreate(const char* name, FileHandle& handle) {
    if (!isNamed(name, dos.logName)) loaderFault("created a file other than TESSARIX.LOG");
    dos.log.clear();
    dos.logExists = true;
    handle = kLogHandle;
    return true;
}

bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written) {
    if (handle != kLogHandle) loaderFault("wrote a handle other than TESSARIX.LOG's");
    if (count == 0) loaderFault("wrote zero bytes, which cuts the file on DOS");
    dos.log.insert(dos.log.end(), bytes, bytes + count);
    written = count;
    return true;
}

DosError dosDelete(const char* name) {
    if (!isNamed(name, dos.logName) || !dos.logExists) return kDosFileNotFound;
    dos.log.clear();
    dos.logExists = false;
    return 0;
}

// Ending the program restores the screen and the vectors first; loading never gets there.
void biosSetVideoMode(uint8_t) {}
void dosSetBreakCheck(bool) {}
void dosSetVector(uint8_t, FarAddress) {}
void dosExit(uint8_t exitCode) { loaderFault("tried to end the program (code %u)", exitCode); }
