// SCREENS.BIN: one 4000-byte copy of the text screen per key wait, and a last one at the end.
#pragma once
#include <stdint.h>

class ScreenDumps {
public:
    // Appends B800:0000..0F9F to the file (SCREENS.BIN), creating it on first use. Our PSP must be current,
    // so that the handle lives in our handle table and the program never inherits or sees it.
    void append(const char* fileName);
    void close();
    bool failed() const { return failed_; }

private:
    uint16_t handle_ = 0;
    bool open_ = false;
    bool failed_ = false;
};
