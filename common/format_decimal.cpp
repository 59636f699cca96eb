/*
 * Counts a number's digits first, then fills them in from the right.
 */
#include "common/format_decimal.h"

uint8_t decimalDigits(uint16_t value) {
    uint8_t digits = 1;
    while (value >= 10) {
        value = static_cast<uint16_t>(value / 10);
        ++digits;
    }
    return digits;
}

uint8_t formatDecimal(uint16_t value, uint8_t* out) {
    const uint8_t digits = decimalDigits(value);
    // The lowest digit comes off first: 407 puts '7' in out[2], then '0', then '4'.
    for (uint8_t i = digits; i > 0; --i) {
        out[i - 1] = static_cast<uint8_t>('0' + value % 10);
        value = static_cast<uint16_t>(value / 10);
    }
    return digits;
}
