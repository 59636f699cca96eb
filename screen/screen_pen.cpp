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

// `step` 0 repeats the first byte, 1 walks the text. A run never leaves the row.
void writeCells(const uint8_t* bytes, uint8_t count, uint8_t step) {
    uint16_t cells[80];
    const uint16_t attribute = uint16_t(pen.attribute << 8);
    for (uint8_t i = 0; i < count; ++i, bytes += step) cells[i] = uint16_t(attribute | *bytes);
    putCells(pen.row, pen.column, cells, count);
    pen.column = uint8_t(pen.column + count);
}

}  // namespace

void putRun(uint8_t character, uint8_t count) { writeCells(&character, count, 0); }

void putText(const uint8_t* text, uint8_t length) { writeCells(text, length, 1); }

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
