// UTF-8 section names and genre texts to code page 437 in the name store, and the
// reporting of what went wrong on the way.
#include "catalog/name_conversion.h"

#include "catalog/cp437_tables.h"

constinit const CountedString kNameFlagMessages[4] = {
    kMsgNameStoreFull,
    kMsgNameTruncated,
    kMsgUnknownChar,
    kMsgControlChar,
};

namespace {

constexpr uint8_t kUnknown = '?';

struct DecodedChar {
    uint8_t character;   // code page 437
    uint8_t taken;       // bytes of the text used, 1..4
    bool unknown;        // not valid UTF-8, or not in code page 437
};

bool isContinuation(const uint8_t* text, uint16_t left, uint8_t index) {
    return index < left && (text[index] & 0xC0) == 0x80;
}

// 0 when the pair is not in the table; no row yields 0.
uint8_t findCp437(const Cp437Row* rows, uint8_t count, uint8_t first, uint8_t second) {
    for (uint8_t i = 0; i < count; ++i)
        if (rows[i].first == first && rows[i].second == second) return rows[i].cp437;
    return 0;
}

DecodedChar known(uint8_t character, uint8_t taken) {
    return {character, taken, false};
}

DecodedChar unknown(uint8_t taken) {
    return {kUnknown, taken, true};
}

DecodedChar fromTable(const Cp437Row* rows, uint8_t count, uint8_t first, uint8_t second,
                      uint8_t taken) {
    const uint8_t character = findCp437(rows, count, first, second);
    return character != 0 ? known(character, taken) : unknown(taken);
}

// One character from the start of the text (left >= 1). A byte that should continue the
// sequence but does not is left to start the next character.
DecodedChar decodeCharacter(const uint8_t* text, uint16_t left) {
    const uint8_t lead = text[0];
    if (lead < 0x80) return known(lead, 1);
    if (lead < 0xC2 || lead > 0xF4) return unknown(1);   // stray continuation, overlong, beyond U+10FFFF
    if (!isContinuation(text, left, 1)) return unknown(1);
    if (lead < 0xE0)
        return fromTable(Cp437TwoByteTable, kCp437TwoByteRows, lead, text[1], 2);
    if (lead < 0xF0) {
        if (!isContinuation(text, left, 2)) return unknown(2);
        if (lead != kCp437ThreeByteLead) return unknown(3);
        return fromTable(Cp437ThreeByteTable, kCp437ThreeByteRows, text[1], text[2], 3);
    }
    // Four-byte forms are all beyond code page 437: one "?" for the lead and its continuations.
    uint8_t taken = 2;
    while (taken < 4 && isContinuation(text, left, taken)) ++taken;
    return unknown(taken);
}

}  // namespace

Conversion convertName(const uint8_t* text, uint16_t length, uint8_t* store, uint16_t outPos) {
    Conversion result{0, 0};
    const uint8_t* const stop = text + length;
    while (text != stop) {
        uint8_t character = *text;
        if (character < 0x80) {
            ++text;
        } else {
            const DecodedChar decoded = decodeCharacter(text, uint16_t(stop - text));
            text += decoded.taken;
            if (decoded.unknown) result.flags |= UnknownChar;
            character = decoded.character;
        }
        if (outPos == kNameStoreSize) {
            result.flags |= StoreFull;   // this character and the rest are lost
            break;
        }
        if (character == '\t') {
            character = ' ';
        } else if (character < 0x20) {
            result.flags |= ControlChar;   // kept: the name shows what the INI holds
        }
        store[outPos++] = character;
        if (++result.count == kMaxNameChars) {
            if (text != stop) result.flags |= Truncated;
            break;
        }
    }
    return result;
}

ConvertedName copyName(Catalog& catalog, DiagLog& log, uint16_t textStart, uint16_t textLength) {
    const uint16_t start = catalog.nameStoreFree;
    const Conversion converted =
        convertName(catalog.iniBuffer + textStart, textLength, catalog.nameStore, start);
    catalog.nameStoreFree = uint16_t(start + converted.count);
    logFlagMessages(log, converted.flags, kNameFlagMessages);
    return {start, converted.count, converted.flags};
}
