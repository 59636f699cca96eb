// Well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF.
#pragma once
#include <stdint.h>

// The length (2..4) of the well-formed sequence that starts with the non-ASCII byte
// text[0], or 0 when none does. `left` (at least 1) bytes may be looked at; a sequence
// cut short by them is not well-formed.
uint8_t wellFormedLength(const uint8_t* text, uint16_t left);
