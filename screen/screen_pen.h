// The pen every screen drawing moves along a row: runs of cells go left to right from
// its position in its attribute, so a caller names the start cell once per run.
#pragma once
#include <stdint.h>

#include "common/counted_string.h"

struct Pen {
    uint8_t row;
    uint8_t column;  // the next cell written
    uint8_t attribute;
};

extern Pen pen;

void penAt(uint8_t row, uint8_t column, uint8_t attribute);
// `count` copies of `character`; 0 writes nothing.
void putRun(uint8_t character, uint8_t count);
void putChar(uint8_t character);
void putText(const uint8_t* text, uint8_t length);
// The text cut to `width` cells: a longer one shows its first width - 3 bytes and "...".
// Gives the number of cells written.
uint8_t putElided(const uint8_t* text, uint8_t length, uint8_t width);
// The number in decimal, without leading zeros.
void putNumber(uint16_t value);

inline void putText(const char* text, uint8_t length) {
    putText(reinterpret_cast<const uint8_t*>(text), length);
}
inline void putCounted(CountedString text) { putText(countedText(text), countedLength(text)); }
