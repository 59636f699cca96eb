// What the host front-ends that read a real keyboard need beyond the key names of
// platform/key_codes.h: the key codes of a US PC keyboard for typed characters.
#pragma once
#include <stdint.h>

#include <optional>

#include "platform/key_codes.h"

namespace host {

// The key code the BIOS gives for an ASCII character typed on its key, control
// characters (Ctrl-letters, Esc, Tab, Enter, Backspace) included.
std::optional<uint16_t> biosKeyForAscii(uint8_t ascii);
// The key code of Alt held with the key of `ascii` (character code 00h).
std::optional<uint16_t> biosAltKeyForAscii(uint8_t ascii);
// The code page 437 byte (80h-FFh) that shows `codePoint`, for characters typed beyond ASCII.
std::optional<uint8_t> cp437ForUnicode(char32_t codePoint);

}  // namespace host
