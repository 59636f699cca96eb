// BIOS key codes of the keys of a US PC keyboard, for the front-ends that read a real
// keyboard: scan code in the high byte, character code in the low byte.
#pragma once
#include <stdint.h>

#include <optional>

namespace host {

inline constexpr uint16_t kKeyUp = 0x4800;
inline constexpr uint16_t kKeyDown = 0x5000;
inline constexpr uint16_t kKeyLeft = 0x4B00;
inline constexpr uint16_t kKeyRight = 0x4D00;
inline constexpr uint16_t kKeyHome = 0x4700;
inline constexpr uint16_t kKeyEnd = 0x4F00;
inline constexpr uint16_t kKeyPageUp = 0x4900;
inline constexpr uint16_t kKeyPageDown = 0x5100;
inline constexpr uint16_t kKeyInsert = 0x5200;
inline constexpr uint16_t kKeyDelete = 0x5300;
inline constexpr uint16_t kKeyF1 = 0x3B00;    // F1..F10 follow one scan code apart
inline constexpr uint16_t kKeyF11 = 0x8500;
inline constexpr uint16_t kKeyF12 = 0x8600;
inline constexpr uint16_t kKeyShiftTab = 0x0F00;
inline constexpr uint16_t kKeyEnter = 0x1C0D;
inline constexpr uint16_t kKeyBackspace = 0x0E08;
inline constexpr uint16_t kKeyTab = 0x0F09;

// F1..F10 for n = 1..10.
constexpr uint16_t functionKey(unsigned n) { return static_cast<uint16_t>(kKeyF1 + ((n - 1) << 8)); }

// The key code the BIOS gives for an ASCII character typed on its key, control
// characters (Ctrl-letters, Esc, Tab, Enter, Backspace) included.
std::optional<uint16_t> biosKeyForAscii(uint8_t ascii);
// The key code of Alt held with the key of `ascii` (character code 00h).
std::optional<uint16_t> biosAltKeyForAscii(uint8_t ascii);
// The code page 437 byte (80h-FFh) that shows `codePoint`, for characters typed beyond ASCII.
std::optional<uint8_t> cp437ForUnicode(char32_t codePoint);

}  // namespace host
