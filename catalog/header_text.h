// Small scans over a piece of a header line in the INI buffer, [start, end). Out of line:
// every header step uses them, and one copy of each keeps TESSARIX.COM small.
#pragma once
#include <stdint.h>

// Blanks in a header are space and tab only.
inline bool isBlank(uint8_t byte) { return byte == ' ' || byte == '\t'; }

// The position of the first `byte` in [start, end), or `end` when there is none.
uint16_t findByte(const uint8_t* text, uint16_t start, uint16_t end, uint8_t byte);
uint16_t skipLeadingBlanks(const uint8_t* text, uint16_t start, uint16_t end);
// The end of [start, end) without its trailing blanks.
uint16_t dropTrailingBlanks(const uint8_t* text, uint16_t start, uint16_t end);
// True for an empty piece too; callers tell "empty" apart first.
bool onlyBlanks(const uint8_t* text, uint16_t start, uint16_t end);
// A non-empty piece that starts or ends with a blank.
bool blankAtEdge(const uint8_t* text, uint16_t start, uint16_t end);
