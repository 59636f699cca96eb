// Buffered byte-wise reading of a DOS file.
#include "byte_reader.h"
#include "dos_services.h"

int16_t ByteReader::next() {
    // Both counters start at 0, so the first call fills the buffer.
    if (position_ == filled_) {
        if (atEnd_) return -1;
        uint16_t got = 0;
        // dosReadFile gives a count of 0 on an error, so a failure also takes the end branch
        // below.
        if (!dosReadFile(handle_, buffer_, sizeof buffer_, got)) failed_ = true;
        if (got == 0) {
            atEnd_ = true;
            return -1;
        }
        filled_ = got;
        position_ = 0;
    }
    return buffer_[position_++];
}
