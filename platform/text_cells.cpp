/*
 * Emulates teletype output and direct cell writes on a text screen held in the caller's byte
 * array. Teletype output moves the caller's cursor and scrolls through newLine, while the store
 * routines take a position and leave the cursor alone. No state is kept here, so cells and cursor
 * must be passed in together each time.
 */
#include "platform/text_cells.h"

namespace {

constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kGreyOnBlack = 0x07;
constexpr uint16_t kRowBytes = kTextColumns * 2;

uint16_t offsetOf(uint8_t row, uint8_t column) {
    return static_cast<uint16_t>((row * kTextColumns + column) * 2);
}

bool onScreen(uint8_t row, uint8_t column) { return row < kTextRows && column < kTextColumns; }

// `offset` must be even, or characters and attributes would change places.
void blankFrom(uint8_t* cells, uint16_t offset) {
    for (uint16_t i = offset; i < kTextCellBytes; i += 2) {
        cells[i] = kBlank;
        cells[i + 1] = kGreyOnBlack;
    }
}

void newLine(uint8_t* cells, uint8_t& cursorRow) {
    if (cursorRow + 1 < kTextRows) {
        ++cursorRow;
        return;
    }
    // Each row moves up by one. Copying in rising order reads a byte before it is overwritten.
    for (uint16_t i = 0; i + kRowBytes < kTextCellBytes; ++i) cells[i] = cells[i + kRowBytes];
    blankFrom(cells, kTextCellBytes - kRowBytes);
}

}  // namespace

void blankTextCells(uint8_t* cells) { blankFrom(cells, 0); }

void teletypeInto(uint8_t* cells, uint8_t& cursorRow, uint8_t& cursorColumn, uint8_t byte) {
    switch (byte) {
    case '\r': cursorColumn = 0; return;
    case '\n': newLine(cells, cursorRow); return;
    case 0x07: return;  // the bell sounds, nothing is written
    case 0x08:
        if (cursorColumn > 0) --cursorColumn;
        return;
    default: break;
    }
    // The position is not checked, so the cursor must be on the screen on entry.
    cells[offsetOf(cursorRow, cursorColumn)] = byte;  // the attribute stays
    // Wrapping at once after the last column keeps the cursor on the screen for the next byte.
    if (++cursorColumn == kTextColumns) {
        cursorColumn = 0;
        newLine(cells, cursorRow);
    }
}

void storeCell(uint8_t* cells, uint8_t row, uint8_t column, uint8_t character, uint8_t attribute) {
    if (!onScreen(row, column)) return;
    cells[offsetOf(row, column)] = character;
    cells[offsetOf(row, column) + 1] = attribute;
}

void storeAttribute(uint8_t* cells, uint8_t row, uint8_t column, uint8_t attribute) {
    if (onScreen(row, column)) cells[offsetOf(row, column) + 1] = attribute;
}
