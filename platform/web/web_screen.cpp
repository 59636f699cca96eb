// BIOS video on the web: mode 3, the cursor shape, the text cells and the teletype, in
// the cell buffer the page draws.
#include "platform/text_cells.h"
#include "platform/web/web_machine.h"

namespace web {

void clearScreen() {
    blankTextCells(screen().cells);
    screen().cursorRow = 0;
    screen().cursorColumn = 0;
    screen().cursorShape = kMode3CursorShape;
}

void teletype(uint8_t byte) { teletypeInto(screen().cells, screen().cursorRow, screen().cursorColumn, byte); }

}  // namespace web

void biosSetVideoMode(uint8_t) { web::clearScreen(); }

void biosSetCursorShape(uint16_t shape) { web::screen().cursorShape = shape; }

void putCell(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute) {
    storeCell(web::screen().cells, row, column, character, attribute);
}

void putAttribute(uint8_t row, uint8_t column, uint8_t attribute) {
    storeAttribute(web::screen().cells, row, column, attribute);
}
