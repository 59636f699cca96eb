// The BIOS's 16-bit key codes, as biosReadKey gives them: the scan code in the high byte,
// the character code in the low byte. One home for their names: the dispatcher, the
// terminal's key decoder, the tests and the scenario reader's key names all use these.
// The dispatcher decides by the character code first and looks at the scan code only for
// the extended keys, whose character code is 00h or E0h.
#pragma once
#include <stdint.h>

// Character codes.
inline constexpr uint8_t kCharExtended = 0x00;      // an extended key
inline constexpr uint8_t kCharExtendedGray = 0xE0;  // an extended key of the separate cursor block
inline constexpr uint8_t kCharBackspace = 0x08;
inline constexpr uint8_t kCharTab = 0x09;
inline constexpr uint8_t kCharEnter = 0x0D;
inline constexpr uint8_t kCharEsc = 0x1B;
inline constexpr uint8_t kCharSpace = 0x20;
inline constexpr uint8_t kCharPlus = 0x2B;
inline constexpr uint8_t kCharMinus = 0x2D;

// Scan codes.
inline constexpr uint8_t kScanEsc = 0x01;
inline constexpr uint8_t kScanBackspace = 0x0E;
inline constexpr uint8_t kScanTab = 0x0F;
inline constexpr uint8_t kScanEnter = 0x1C;
inline constexpr uint8_t kScanSpace = 0x39;
inline constexpr uint8_t kScanF1 = 0x3B;  // F1..F10 follow one scan code apart
inline constexpr uint8_t kScanF10 = 0x44;
inline constexpr uint8_t kScanHome = 0x47;
inline constexpr uint8_t kScanUp = 0x48;
inline constexpr uint8_t kScanPageUp = 0x49;
inline constexpr uint8_t kScanLeft = 0x4B;
inline constexpr uint8_t kScanRight = 0x4D;
inline constexpr uint8_t kScanEnd = 0x4F;
inline constexpr uint8_t kScanDown = 0x50;
inline constexpr uint8_t kScanPageDown = 0x51;
inline constexpr uint8_t kScanInsert = 0x52;
inline constexpr uint8_t kScanDelete = 0x53;
inline constexpr uint8_t kScanF11 = 0x85;
inline constexpr uint8_t kScanF12 = 0x86;

constexpr uint16_t keyCode(uint8_t scan, uint8_t character) {
    return static_cast<uint16_t>(scan << 8 | character);
}
constexpr uint8_t characterCodeOf(uint16_t key) { return static_cast<uint8_t>(key & 0xFF); }
constexpr uint8_t scanCodeOf(uint16_t key) { return static_cast<uint8_t>(key >> 8); }

// Whole key codes, as the BIOS gives them for the main keyboard.
inline constexpr uint16_t kKeyCtrlBreak = 0x0000;  // what Ctrl-Break leaves in the buffer
inline constexpr uint16_t kKeyEsc = keyCode(kScanEsc, kCharEsc);
inline constexpr uint16_t kKeyBackspace = keyCode(kScanBackspace, kCharBackspace);
inline constexpr uint16_t kKeyTab = keyCode(kScanTab, kCharTab);
inline constexpr uint16_t kKeyShiftTab = keyCode(kScanTab, kCharExtended);
inline constexpr uint16_t kKeyEnter = keyCode(kScanEnter, kCharEnter);
inline constexpr uint16_t kKeySpace = keyCode(kScanSpace, kCharSpace);
inline constexpr uint16_t kKeyUp = keyCode(kScanUp, kCharExtended);
inline constexpr uint16_t kKeyDown = keyCode(kScanDown, kCharExtended);
inline constexpr uint16_t kKeyLeft = keyCode(kScanLeft, kCharExtended);
inline constexpr uint16_t kKeyRight = keyCode(kScanRight, kCharExtended);
inline constexpr uint16_t kKeyHome = keyCode(kScanHome, kCharExtended);
inline constexpr uint16_t kKeyEnd = keyCode(kScanEnd, kCharExtended);
inline constexpr uint16_t kKeyPageUp = keyCode(kScanPageUp, kCharExtended);
inline constexpr uint16_t kKeyPageDown = keyCode(kScanPageDown, kCharExtended);
inline constexpr uint16_t kKeyInsert = keyCode(kScanInsert, kCharExtended);
inline constexpr uint16_t kKeyDelete = keyCode(kScanDelete, kCharExtended);
inline constexpr uint16_t kKeyF1 = keyCode(kScanF1, kCharExtended);
inline constexpr uint16_t kKeyF10 = keyCode(kScanF10, kCharExtended);
inline constexpr uint16_t kKeyF11 = keyCode(kScanF11, kCharExtended);
inline constexpr uint16_t kKeyF12 = keyCode(kScanF12, kCharExtended);

// F1..F10 for n = 1..10.
constexpr uint16_t functionKey(unsigned n) {
    return keyCode(static_cast<uint8_t>(kScanF1 + n - 1), kCharExtended);
}
