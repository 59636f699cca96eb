// BIOS video on the web: mode 3, the cursor shape, the text cells and the teletype, in
// the cell buffer the page draws.
#include "platform/web/web_machine.h"

namespace {

constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kGreyOnBlack = 0x07;
constexpr uint16_t kDefaultCursorShape = 0x0607;  // mode 3's underline cursor
constexpr uint16_t kRowBytes = web::kScreenColumns * 2;

uint16_t offsetOf(uint8_t row, uint8_t column) {
    return static_cast<uint16_t>((row * web::kScreenColumns + column) * 2);
}

bool onScreen(uint8_t row, uint8_t column) { return row < web::kScreenRows && column < web::kScreenColumns; }

void blankFrom(uint16_t offset) {
    for (uint16_t i = offset; i < web::kScreenBytes; i += 2) {
        web::screen().cells[i] = kBlank;
        web::screen().cells[i + 1] = kGreyOnBlack;
    }
}

void newLine() {
    web::Screen& s = web::screen();
    if (s.cursorRow + 1 < web::kScreenRows) {
        ++s.cursorRow;
        return;
    }
    for (uint16_t i = 0; i + kRowBytes < web::kScreenBytes; ++i) s.cells[i] = s.cells[i + kRowBytes];
    blankFrom(web::kScreenBytes - kRowBytes);
}

}  // namespace

namespace web {

void clearScreen() {
    blankFrom(0);
    screen().cursorRow = 0;
    screen().cursorColumn = 0;
    screen().cursorShape = kDefaultCursorShape;
}

void teletype(uint8_t byte) {
    Screen& s = screen();
    switch (byte) {
    case '\r': s.cursorColumn = 0; return;
    case '\n': newLine(); return;
    case 0x07: return;  // the bell sounds, nothing is written
    case 0x08:
        if (s.cursorColumn > 0) --s.cursorColumn;
        return;
    default: break;
    }
    s.cells[offsetOf(s.cursorRow, s.cursorColumn)] = byte;  // the attribute stays
    if (++s.cursorColumn == kScreenColumns) {
        s.cursorColumn = 0;
        newLine();
    }
}

}  // namespace web

void biosSetVideoMode(uint8_t) { web::clearScreen(); }

void biosSetCursorShape(uint16_t shape) { web::screen().cursorShape = shape; }

void putCell(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute) {
    if (!onScreen(row, column)) return;
    web::screen().cells[offsetOf(row, column)] = character;
    web::screen().cells[offsetOf(row, column) + 1] = attribute;
}

void putAttribute(uint8_t row, uint8_t column, uint8_t attribute) {
    if (!onScreen(row, column)) return;
    web::screen().cells[offsetOf(row, column) + 1] = attribute;
}
