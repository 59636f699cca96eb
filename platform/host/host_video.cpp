// BIOS video on the host: mode 3, the cursor shape, the text cells and the teletype.
#include "platform/host/host_video.h"
#include "platform/host/host_machine.h"
#include "platform/platform.h"
#include "platform/text_cells.h"

namespace host {

void teletype(uint8_t byte) {
    HostMachine& m = machine();
    teletypeInto(m.screen.data(), m.cursorRow, m.cursorColumn, byte);
}

}  // namespace host

// Setting the mode already in force still counts and still clears the screen, and the blanking is
// the same for every mode number.
void biosSetVideoMode(uint8_t mode) {
    host::HostMachine& m = host::machine();
    m.videoMode = mode;
    ++m.videoModeSets;
    blankTextCells(m.screen.data());
    m.cursorRow = 0;
    m.cursorColumn = 0;
    m.cursorShape = host::kDefaultCursorShape;
}

void biosSetCursorShape(uint16_t shape) { host::machine().cursorShape = shape; }

// Writes the screen that biosReadKey copies, so a cell drawn after one key wait first appears in
// the next dump. The cursor takes no part.
void putCell(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute) {
    storeCell(host::machine().screen.data(), row, column, character, attribute);
}

void putAttribute(uint8_t row, uint8_t column, uint8_t attribute) {
    storeAttribute(host::machine().screen.data(), row, column, attribute);
}
