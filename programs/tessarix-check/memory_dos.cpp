// platform/platform.h on memory: only what loading a catalogue calls does anything.
// Nothing here touches the disk; the screen, the keyboard and the interrupt services
// are never reached while loading and do nothing.
#include "programs/tessarix-check/memory_dos.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/file_names.h"
#include "platform/platform.h"

namespace {

// The two fixed handles tell the files apart: reading and seeking accept only the first, writing
// only the second.
constexpr FileHandle kIniHandle = 5;
constexpr FileHandle kLogHandle = 6;
constexpr DosError kAccessDenied = 5;

MemoryDos dos;
// One position is enough, as only the INI can be read; each successful dosOpenRead sets it back to
// the start.
size_t readPosition = 0;

}  // namespace

MemoryDos& memoryDos() { return dos; }

bool dosOpenRead(const char* name, FileHandle& handle) {
    // With iniOpens false even the right name fails, which lets the caller play a catalogue that
    // cannot be opened.
    if (strcmp(name, kIniFileName) != 0 || !dos.iniOpens) return false;
    readPosition = 0;
    handle = kIniHandle;
    return true;
}

bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got) {
    if (handle != kIniHandle || !dos.iniReads) return false;
    // The subtraction is unsigned and relies on readPosition staying within the INI, so dos.ini
    // must not shrink between opening and reading.
    const size_t left = dos.ini.size() - readPosition;
    // At the end of the file got is 0 and the call still succeeds, as on DOS; failure is kept for
    // a wrong handle or iniReads being false.
    got = static_cast<uint16_t>(left < maxCount ? left : maxCount);
    memcpy(buffer, dos.ini.data() + readPosition, got);
    readPosition += got;
    return true;
}

bool dosSeekEnd(FileHandle handle, uint32_t& size) {
    if (handle != kIniHandle) return false;
    // Taken from iniSize and not from the bytes held, so the loader sees the size its caller set.
    size = dos.iniSize;
    return true;
}

// There is nothing to release, so closing only checks that the handle is one of the two.
bool dosClose(FileHandle handle) { return handle == kIniHandle || handle == kLogHandle; }

bool dosCreate(const char* name, FileHandle& handle) {
    if (strcmp(name, kLogFileName) != 0) return false;
    // Creating a file that exists empties it, as DOS does, so no lines of an earlier load remain.
    dos.log.clear();
    dos.logExists = true;
    handle = kLogHandle;
    return true;
}

bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written) {
    written = 0;
    // A write of zero bytes, which on DOS cuts the file, is refused here.
    if (handle != kLogHandle || count == 0) return false;
    dos.log.insert(dos.log.end(), bytes, bytes + count);
    written = count;
    return true;
}

DosError dosDelete(const char* name) {
    // A log that was not created, or is already deleted, gives the same error as an unknown name.
    if (strcmp(name, kLogFileName) != 0 || !dos.logExists) return kDosFileNotFound;
    dos.log.clear();
    dos.logExists = false;
    return 0;
}

DosError dosRename(const char*, const char*) { return kAccessDenied; }

void dosPrint(const char*) {}
void dosExit(uint8_t exitCode) {
    // Loading never ends the program; reaching this is a fault of ours, not of the INI.
    fprintf(stderr, "tessarix-check: the loader tried to end the program (code %u)\n", exitCode);
    // 70 lies outside the codes 0 to 4 that main returns, so a script can tell this end from a
    // result of the check.
    exit(70);
}
FarAddress dosGetVector(uint8_t) { return 0; }
void dosSetVector(uint8_t, FarAddress) {}
bool dosGetBreakCheck() { return false; }
void dosSetBreakCheck(bool) {}
FarAddress ctrlCHandler() { return 0; }
FarAddress criticalErrorHandler() { return 0; }
FarAddress ctrlBreakHandler() { return 0; }
void invokeCtrlBreak() {}
void biosSetVideoMode(uint8_t) {}
void biosSetCursorShape(uint16_t) {}
uint16_t biosReadKey() { return 0x011B; }
void putCell(uint8_t, uint8_t, uint8_t, uint8_t) {}
void putAttribute(uint8_t, uint8_t, uint8_t) {}
