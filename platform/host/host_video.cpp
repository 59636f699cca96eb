// BIOS video on the host: mode 3, the cursor shape, the text cells and the teletype.
#include <algorithm>

#include "platform/host/host_machine.h"
#include "platform/host/host_video.h"
#include "platform/platform.h"

namespace {

constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kGreyOnBlack = 0x07;

size_t offsetOf(uint8_t row, uint8_t column) { return (size_t{row} * host::kScreenColumns + column) * 2; }

bool onScreen(uint8_t row, uint8_t column) {
    return row < host::kScreenRows && column < host::kScreenColumns;
}

void scrollUp(host::ScreenDump& screen) {
    const size_t rowBytes = host::kScreenColumns * 2;
    std::copy(screen.begin() + rowBytes, screen.end(), screen.begin());
    for (size_t i = screen.size() - rowBytes; i < screen.size(); i += 2) {
        screen[i] = kBlank;
        screen[i + 1] = kGreyOnBlack;
    }
}

void newLine(host::HostMachine& m) {
    if (m.cursorRow + 1 < host::kScreenRows) ++m.cursorRow;
    else scrollUp(m.screen);
}

}  // namespace

namespace host {

void teletype(uint8_t byte) {
    HostMachine& m = machine();
    switch (byte) {
    case '\r': m.cursorColumn = 0; return;
    case '\n': newLine(m); return;
    case 0x07: return;  // the bell sounds, nothing is written
    case 0x08:
        if (m.cursorColumn > 0) --m.cursorColumn;
        return;
    default: break;
    }
    m.screen[offsetOf(m.cursorRow, m.cursorColumn)] = byte;  // the attribute stays
    if (++m.cursorColumn == kScreenColumns) {
        m.cursorColumn = 0;
        newLine(m);
    }
}

}  // namespace host

void biosSetVideoMode(uint8_t mode) {
    host::HostMachine& m = host::machine();
    m.videoMode = mode;
    ++m.videoModeSets;
    for (size_t i = 0; i < m.screen.size(); i += 2) {
        m.screen[i] = kBlank;
        m.screen[i + 1] = kGreyOnBlack;
    }
    m.cursorRow = 0;
    m.cursorColumn = 0;
    m.cursorShape = host::kDefaultCursorShape;
}

void biosSetCursorShape(uint16_t shape) { host::machine().cursorShape = shape; }

void putCell(uint8_t row, uint8_t column, uint8_t character, uint8_t attribute) {
    if (!onScreen(row, column)) return;
    host::ScreenDump& screen = host::machine().screen;
    screen[offsetOf(row, column)] = character;
    screen[offsetOf(row, column) + 1] = attribute;
}

void putAttribute(uint8_t row, uint8_t column, uint8_t attribute) {
    if (!onScreen(row, column)) return;
    host::machine().screen[offsetOf(row, column) + 1] = attribute;
}
