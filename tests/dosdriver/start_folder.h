// The folder DRIVER.COM was started in. Its result files are written there by full name, since the
// program under test may change the current drive and directory (a batch loop does, with every game).
#pragma once
#include <stdint.h>

class StartFolder {
public:
    // Remembers the current drive and directory; false if DOS cannot tell them.
    bool capture();
    // "X:\DIR\NAME" for a file name, in a buffer that the next call reuses.
    const char* file(const char* name);

private:
    char folder_[68] = {};  // "X:\" plus DOS's 64-byte directory, ending in "\"
    char file_[82] = {};
};
