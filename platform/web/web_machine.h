// The machine behind the web platform: the text screen the page draws, the console
// state, the fault rules and the files, all in the module's memory. Freestanding: the
// module has no C library.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "platform/platform.h"
#include "platform/scenario/fault_rules.h"
#include "platform/text_cells.h"

namespace web {

// Recognisable addresses for the vectors, as on the host: the BIOS's Ctrl-Break handler
// found at start, and the program's three handlers.
inline constexpr FarAddress kBiosCtrlBreakVector = 0xF000FF53;
inline constexpr FarAddress kCtrlCHandler = 0x0C0DE023;
inline constexpr FarAddress kCriticalErrorHandler = 0x0C0DE024;
inline constexpr FarAddress kCtrlBreakHandler = 0x0C0DE01B;

struct Screen {
    uint8_t cells[kTextCellBytes];  // character, attribute, row by row
    uint8_t cursorRow;
    uint8_t cursorColumn;
    uint16_t cursorShape;
};

struct Console {
    FarAddress vectors[256];
    bool breakCheck;
    uint8_t biosBreakByte;  // 0040:0071, bit 7 the Ctrl-Break flag
};

Screen& screen();
Console& console();
scenario::FaultRules& faultRules();

// Counts the call against the fault rules; the rule that fails it, or nullptr.
const scenario::FaultRule* faultFor(scenario::FaultOp op, const char* name);
// The same for a write to `name`: failed, halved or lied about (scenario::writeFaultFor).
scenario::WriteFault writeFaultFor(const char* name);

// Writes one byte at the cursor as the BIOS teletype does.
void teletype(uint8_t byte);
// Mode 3's cleared screen: blanks in grey on black, the cursor at the top left.
void clearScreen();

}  // namespace web

// What the page calls: the module's own entry points, named as the page's script knows them.
#define WEB_EXPORT(name) extern "C" __attribute__((export_name(name)))
// What the module asks of the page.
#define WEB_IMPORT(name) extern "C" __attribute__((import_module("page"), import_name(name)))
