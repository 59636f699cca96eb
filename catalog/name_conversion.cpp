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

// The code page 437 bytes of U+0080..U+00FF (leads C2h and C3h, Latin-1: the umlauts, ß
// and the accented letters of nearly every name) by lead bit 0 and continuation, filled
// from the two-byte table before the first conversion; 0 where code page 437 has none.
uint8_t latin1Cp437[128];
bool latin1Ready;

void fillLatin1() {
    for (const Cp437Row& row : Cp437TwoByteTable)
        if (row.first < 0xC4) latin1Cp437[(row.first & 1) << 6 | (row.second & 0x3F)] = row.cp437;
    latin1Ready = true;
}

// The pair of bytes a row stands for as one word, in memory order (a row's first two bytes
// read as one little-endian word), so that a row is matched by one comparison.
constexpr uint16_t bytePair(uint8_t first, uint8_t second) { return uint16_t(second << 8 | first); }

// 0 when the pair is not in the table; no row yields 0.
uint8_t findCp437(const Cp437Row* rows, uint8_t count, uint16_t pair) {
    for (uint8_t i = 0; i < count; ++i)
        if (bytePair(rows[i].first, rows[i].second) == pair) return rows[i].cp437;
    return 0;
}

bool continues(const uint8_t* at, const uint8_t* stop) { return at != stop && (*at & 0xC0) == 0x80; }

// The character that the lead byte 80h..FFh just taken begins, 0 when it is not valid
// UTF-8 or not in code page 437. Takes the bytes of the sequence that are there; a byte
// that should continue it but does not is left to start the next character.
uint8_t decodeTail(const uint8_t*& at, const uint8_t* stop, uint8_t lead) {
    if (lead < 0xC2 || lead > 0xF4 || !continues(at, stop)) return 0;  // stray, overlong, beyond U+10FFFF
    const uint8_t second = *at++;
    if (lead < 0xC4) return latin1Cp437[(lead & 1) << 6 | (second & 0x3F)];
    if (lead < 0xE0) return findCp437(Cp437TwoByteTable, kCp437TwoByteRows, bytePair(lead, second));
    if (lead < 0xF0) {
        if (!continues(at, stop)) return 0;
        const uint8_t third = *at++;
        return lead == kCp437ThreeByteLead
                   ? findCp437(Cp437ThreeByteTable, kCp437ThreeByteRows, bytePair(second, third))
                   : 0;
    }
    // Four-byte forms are all beyond code page 437: one "?" for the lead and its continuations.
    for (uint8_t more = 2; more != 0 && continues(at, stop); --more) ++at;
    return 0;
}

}  // namespace

Conversion convertName(const uint8_t* text, uint16_t length, uint8_t* store, uint16_t outPos) {
    if (!latin1Ready) fillLatin1();
    Conversion result{0, 0};
    const uint8_t* const stop = text + length;
    while (text != stop) {
        uint8_t character = *text++;
        if (character >= 0x80) {
            character = decodeTail(text, stop, character);
            if (character == 0) {
                result.flags |= UnknownChar;
                character = kUnknown;
            }
        }
        if (outPos == kNameStoreSize) {
            result.flags |= StoreFull;  // this character and the rest are lost
            break;
        }
        if (character < 0x20) {
            if (character == '\t') character = ' ';
            else result.flags |= ControlChar;  // kept: the name shows what the INI holds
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
