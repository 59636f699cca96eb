// Reads a file one byte at a time through a small buffer; the control files are parsed from it.
#pragma once
#include <stdint.h>

class ByteReader {
public:
    explicit ByteReader(uint16_t handle) : handle_(handle) {}
    // The next byte, or -1 at the end of the file (a read error counts as the end, and sets failed()).
    int16_t next();
    bool failed() const { return failed_; }

private:
    uint16_t handle_;
    uint16_t filled_ = 0;
    uint16_t position_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    uint8_t buffer_[256];
};
