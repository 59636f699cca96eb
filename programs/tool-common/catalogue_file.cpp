// Reading a catalogue file from the disk or from standard input, for the loading step.
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "programs/tool-common/menu_load.h"

namespace {

bool readAll(FILE* file, std::string& bytes) {
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    return !ferror(file);
}

}  // namespace

// False means nothing could be opened, with the reason in `why`. A read that breaks off still
// returns true, with `readFailed` set and the bytes read so far kept.
bool readCatalogueFile(const char* path, std::string& bytes, uint64_t& size, bool& readFailed,
                       std::string& why) {
    const bool standardInput = strcmp(path, "-") == 0;
    if (!standardInput) {
        struct stat info;
        if (::stat(path, &info) != 0) {
            why = strerror(errno);
            return false;
        }
        // fopen can open a folder for reading on Linux and only the read fails, so it is caught
        // here.
        if (S_ISDIR(info.st_mode)) {
            why = "is a folder";
            return false;
        }
    }
    FILE* file = standardInput ? stdin : fopen(path, "rb");
    if (file == nullptr) {
        why = strerror(errno);
        return false;
    }
    readFailed = !readAll(file, bytes);
    // Standard input was not opened here, so it stays open.
    if (!standardInput) fclose(file);
    size = bytes.size();
    return true;
}
