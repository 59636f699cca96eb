// The one simulated machine and the accessors that tests and front-ends use.
#include "platform/host/host_machine.h"

#include <unistd.h>

#include <utility>

#include "platform/text_cells.h"

namespace host {

namespace {

// Screen and vectors have no initialisers in HostMachine, so both are filled here; all other
// members keep their defaults. First use and resetMachine both go through this, so they start from
// the same state.
HostMachine freshMachine() {
    HostMachine m;
    blankTextCells(m.screen.data());
    m.vectors.fill(0);
    // Must follow the fill, which would zero it again.
    m.vectors[0x1B] = kBiosCtrlBreakVector;
    return m;
}

}  // namespace

HostMachine& machine() {
    // Built on the first call, so code running during static initialisation can already use it.
    static HostMachine instance = freshMachine();
    return instance;
}

void resetMachine() {
    // Comes first because the assignment replaces the handle table, and descriptors still open
    // would then be lost to the process.
    closeAllHandles();
    machine() = freshMachine();
}

void setScriptedKeys(std::vector<uint16_t> keys) {
    HostMachine& m = machine();
    m.scriptedKeys = std::move(keys);
    // Only the position in the script is rewound: the served count and the recorded dumps carry on
    // until resetMachine.
    m.keyRun.nextIndex = 0;
    m.keyRun.exhausted = false;
    m.keyRun.pastScript = 0;
}
uint32_t keysServed() { return machine().keyRun.served; }
bool keysExhausted() { return machine().keyRun.exhausted; }
const std::vector<ScreenDump>& keyWaitDumps() { return machine().keyWaitDumps; }

ScreenDump screenDump() { return machine().screen; }

Cell cell(const ScreenDump& dump, uint8_t row, uint8_t column) {
    // Two bytes a cell, row after row: row 1, column 2 gives (80 + 2) * 2 = 164 for the character
    // and 165 for the attribute. An offset past the dump throws from at().
    const size_t at = (size_t{row} * kScreenColumns + column) * 2;
    return Cell{dump.at(at), dump.at(at + 1)};
}
Cell cell(uint8_t row, uint8_t column) { return cell(machine().screen, row, column); }

std::string rowText(const ScreenDump& dump, uint8_t row, uint8_t column, uint8_t length) {
    std::string text;
    // Counting in unsigned keeps column + length from wrapping at 256, and the row's edge ends the
    // text: column 70 with length 80 gives ten characters.
    for (unsigned c = column; c < unsigned{column} + length && c < kScreenColumns; ++c)
        text += utf8Of(kCp437ToUnicode[cell(dump, row, static_cast<uint8_t>(c)).character]);
    return text;
}
std::string rowText(uint8_t row, uint8_t column, uint8_t length) {
    return rowText(machine().screen, row, column, length);
}

uint8_t videoMode() { return machine().videoMode; }
uint32_t videoModeSets() { return machine().videoModeSets; }
uint16_t cursorShape() { return machine().cursorShape; }
// Bits 5 and 6 of the start line select the cursor's blinking; 01b switches it off.
bool cursorVisible() { return (machine().cursorShape & 0x6000) != 0x2000; }
uint8_t cursorRow() { return machine().cursorRow; }
uint8_t cursorColumn() { return machine().cursorColumn; }
const std::string& consoleOutput() { return machine().consoleOutput; }

uint32_t zeroByteWrites() { return machine().zeroByteWrites; }
DosError lastFileError() { return machine().lastFileError; }

uint32_t openHandles() {
    uint32_t open = 0;
    for (const OpenFile& file : machine().handles)
        if (file.fd >= 0) ++open;
    return open;
}

// A handle whose close was refused still counts in openHandles but not here.
uint32_t handlesLeftOpen() {
    uint32_t open = 0;
    for (const OpenFile& file : machine().handles)
        if (file.fd >= 0 && !file.closeFailed) ++open;
    return open;
}

// What DOS does with a process's handles when it ends.
void closeAllHandles() {
    for (OpenFile& file : machine().handles) {
        if (file.fd >= 0) ::close(file.fd);
        // Marks the entry free, so a second call cannot close a descriptor number that the system
        // has since given to another file.
        file = OpenFile{};
    }
}

bool breakCheck() { return machine().breakCheck; }
void setBreakCheck(bool on) { machine().breakCheck = on; }
FarAddress vector(uint8_t interrupt) { return machine().vectors[interrupt]; }
uint32_t ctrlBreakInvocations() { return machine().ctrlBreakInvocations; }
uint8_t biosBreakFlagByte() { return machine().biosBreakByte; }
void setBiosBreakFlagByte(uint8_t value) { machine().biosBreakByte = value; }

}  // namespace host
