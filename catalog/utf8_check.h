// Well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF.
#pragma once
#include <stdint.h>

// The offset of the first byte that does not begin a well-formed sequence within
// [0, length), or `length` when the whole text is well-formed. A sequence cut short
// by the end of the text is not well-formed.
uint16_t findBadUtf8(const uint8_t* text, uint16_t length);
