// Unsigned 16-bit numbers as decimal ASCII, for log labels, the line count and on-screen counts.
#pragma once
#include <stdint.h>

// Writes `value` most significant digit first, without leading zeros ("0" for 0) and
// without a terminator; `out` needs room for 5 bytes. Returns the number of digits.
uint8_t formatDecimal(uint16_t value, uint8_t* out);

// The number of decimal digits of `value` (1 for 0..9, up to 5).
uint8_t decimalDigits(uint16_t value);
