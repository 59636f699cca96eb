// Runs of cells along the pen's row, the screen code's way to the screen: one platform
// call per run.
#include "screen/screen_pen.h"

#include "common/format_decimal.h"
#include "platform/platform.h"

Pen pen;

void penAt(uint8_t row, uint8_t column, uint8_t attribute) {
    pen.row = row;
    pen.column = column;
    pen.attribute = attribute;
}

namespace {

// A run never leaves the row.
void advance(uint8_t count) { pen.column = uint8_t(pen.column + count); }

}  // namespace

void putRun(uint8_t character, uint8_t count) {
    fillCells(pen.row, pen.column, uint16_t(pen.attribute << 8 | character), count);
    advance(count);
}

void putText(const uint8_t* text, uint8_t length) {
    uint16_t cells[kTextColumns];  // a run stays within its row
    const uint16_t attribute = uint16_t(pen.attribute << 8);
    for (uint8_t i = 0; i < length; ++i) cells[i] = uint16_t(attribute | text[i]);
    putCells(pen.row, pen.column, cells, length);
    advance(length);
}

void putChar(uint8_t character) { putRun(character, 1); }

uint8_t putElided(const uint8_t* text, uint8_t length, uint8_t width) {
    if (length <= width) {
        putText(text, length);
        return length;
    }
    putText(text, uint8_t(width - 3));
    putRun('.', 3);
    return width;
}

void putNumber(uint16_t value) {
    uint8_t digits[5];
    putText(digits, formatDecimal(value, digits));
}
