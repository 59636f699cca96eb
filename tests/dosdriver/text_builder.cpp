// Appending words and decimal numbers to a bounded text.
#include "text_builder.h"

// Both adders append through one bounded copy that cuts text at 127 characters and keeps it
// terminated.
TextBuilder& TextBuilder::add(const char* text) {
    while (*text && length_ + 1u < sizeof text_) text_[length_++] = *text++;
    text_[length_] = 0;
    return *this;
}

TextBuilder& TextBuilder::addDecimal(uint16_t value) {
    char digits[6];
    uint8_t count = 0;
    // Takes digits lowest first, 407 as 7, 0, 4, and still yields one for 0.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    char text[6];
    for (uint8_t i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
    text[count] = 0;
    return add(text);
}
