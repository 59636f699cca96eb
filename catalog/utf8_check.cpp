// One UTF-8 sequence checked for well-formedness, for the census of the INI text.
#include "catalog/utf8_check.h"

uint8_t wellFormedLength(const uint8_t* text, uint16_t left) {
    // The lead byte fixes how many bytes follow and the range of the first of them; the
    // narrowed ranges shut out overlong forms, surrogates and code points past U+10FFFF.
    const uint8_t lead = text[0];
    uint8_t follow;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) {
        follow = 1;
    } else if (lead < 0xF0) {
        follow = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead < 0xF5) {
        follow = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (left - 1 < follow) return 0;
    for (uint8_t i = 1; i <= follow; ++i) {
        const uint8_t byte = text[i];
        if (byte < low || byte > high) return 0;
        low = 0x80;
        high = 0xBF;
    }
    return uint8_t(follow + 1);
}
