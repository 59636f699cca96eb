// Key codes of the US PC keyboard for typed characters, as the BIOS reports them.
#include "platform/host/pc_key_codes.h"

#include "platform/host/host_machine.h"
#include "platform/scenario/key_names.h"

namespace host {

std::optional<uint16_t> biosKeyForAscii(uint8_t ascii) {
    uint16_t key = 0;
    if (!scenario::keyForCharacter(ascii, key)) return std::nullopt;
    return key;
}

std::optional<uint16_t> biosAltKeyForAscii(uint8_t ascii) {
    // Both cases of a letter share one key: 'a' (61h) becomes 'A' (41h).
    if (ascii >= 'a' && ascii <= 'z') ascii = static_cast<uint8_t>(ascii - 0x20);
    if (ascii >= 'A' && ascii <= 'Z') return keyCode(scenario::scanCodeForCharacter(ascii), 0);
    // The digits' codes run in keyboard order from 78h: '3' gives 7Ah, so the key is 7A00h. '9'
    // ends at 80h, which puts '0' at 81h.
    if (ascii >= '1' && ascii <= '9') return keyCode(static_cast<uint8_t>(0x78 + ascii - '1'), 0);
    if (ascii == '0') return keyCode(0x81, 0);
    return std::nullopt;
}

std::optional<uint8_t> cp437ForUnicode(char32_t codePoint) {
    // Starts at 80h, so lower bytes are never tried.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
        if (kCp437ToUnicode[byte] == codePoint) return static_cast<uint8_t>(byte);
    return std::nullopt;
}

}  // namespace host
