// The INI's UTF-8 check: finds the first ill-formed sequence and reports it once.
#include "catalog/utf8_check.h"

#include "catalog/ini_load.h"
#include "common/counted_string.h"

namespace {

constexpr CountedLiteral kNotUtf8{"INI ist nicht UTF-8 - bitte als UTF-8 speichern"};

}  // namespace

uint16_t findBadUtf8(const uint8_t* text, uint16_t length) {
    uint16_t pos = 0;
    while (pos < length) {
        const uint8_t lead = text[pos];
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        // The lead byte fixes how many bytes follow and the range of the first of them;
        // the narrowed ranges shut out overlong forms, surrogates and code points past U+10FFFF.
        uint8_t follow;
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead < 0xC2) return pos;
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
            return pos;
        }
        if (length - pos - 1 < follow) return pos;
        for (uint8_t i = 1; i <= follow; ++i) {
            const uint8_t byte = text[pos + i];
            if (byte < low || byte > high) return pos;
            low = 0x80;
            high = 0xBF;
        }
        pos = uint16_t(pos + 1 + follow);
    }
    return length;
}

void checkUtf8(const Catalog& catalog, DiagLog& log) {
    if (findBadUtf8(catalog.iniBuffer, catalog.textEnd) != catalog.textEnd)
        logDiagnostic(log, kNotUtf8);
}
