// The text screen of the machines that keep it as plain memory (the host and the web page):
// 4000 bytes as at B800:0000, character then attribute, row by row. Each machine holds the
// cells and its cursor; these routines are the BIOS's behaviour on them, written once.
#pragma once
#include <stdint.h>

#include "platform/platform.h"

inline constexpr uint16_t kTextCellBytes = kTextRows * kTextColumns * 2;  // 4000
inline constexpr uint16_t kMode3CursorShape = 0x0607;                     // mode 3's underline cursor

// Every cell a blank in grey on black, as setting mode 3 leaves the screen.
void blankTextCells(uint8_t* cells);
// One byte at the cursor as the BIOS teletype writes it: CR, LF (scrolling at the bottom),
// bell and backspace act, every other byte is shown and the cursor moves on.
void teletypeInto(uint8_t* cells, uint8_t& cursorRow, uint8_t& cursorColumn, uint8_t byte);
// putCell and putAttribute on `cells`; a cell off the screen is left alone.
void storeCell(uint8_t* cells, uint8_t row, uint8_t column, uint8_t character, uint8_t attribute);
void storeAttribute(uint8_t* cells, uint8_t row, uint8_t column, uint8_t attribute);
