// Builds the short texts the driver writes (RESULT.TXT, DRIVER.ERR) in a fixed buffer.
#pragma once
#include <stdint.h>

class TextBuilder {
public:
    TextBuilder& add(const char* text);
    TextBuilder& addDecimal(uint16_t value);
    const char* data() const { return text_; }
    uint16_t length() const { return length_; }

private:
    char text_[128];
    uint16_t length_ = 0;
};
