// The genre table: genre texts upper-cased in code page 437 (ß as "SS"), so that spellings
// differing only in case name one genre, numbered 1..16 in order of first appearance.
#include "catalog/genre_table.h"

#include "catalog/cp437_tables.h"

namespace {

constexpr uint8_t kSharpS = 0xE1;

}  // namespace

uint8_t toUpperCp437(uint8_t character) {
    if (character >= 'a' && character <= 'z') return uint8_t(character - 0x20);
    if (character < 'a') return character;
    for (const UpperCasePair& pair : UpperCasePairs)
        if (pair.lower == character) return pair.upper;
    return character;
}

bool normalizeGenre(Catalog& catalog, uint16_t start, uint8_t length, uint8_t& newLength) {
    uint8_t* text = catalog.nameStore + start;
    uint8_t sharpS = 0;
    for (uint8_t i = 0; i < length; ++i)
        if (text[i] == kSharpS) ++sharpS;
    if (catalog.nameStoreFree + sharpS > kNameStoreSize) return false;

    // Each ß grows into two bytes: rewrite from the end so no byte is overwritten unread.
    // Without one, this upper-cases in place.
    catalog.nameStoreFree = uint16_t(catalog.nameStoreFree + sharpS);
    uint8_t to = uint8_t(length + sharpS);
    for (uint8_t from = length; from-- > 0;) {
        if (text[from] == kSharpS) {
            text[--to] = 'S';
            text[--to] = 'S';
        } else {
            text[--to] = toUpperCp437(text[from]);
        }
    }
    newLength = uint8_t(length + sharpS);
    return true;
}

GenreLookup findOrAddGenre(Catalog& catalog, uint16_t start, uint8_t length) {
    for (uint8_t g = 1; g <= catalog.genreCount; ++g) {
        const GenreSlot& slot = catalog.genres[g];
        if (slot.length == length &&
            sameBytes(catalog.nameStore + slot.offset, catalog.nameStore + start, length)) {
            catalog.nameStoreFree = start;  // the table keeps the first spelling
            return {true, g};
        }
    }
    if (length == 0) return {true, 0};
    if (catalog.genreCount == kMaxGenres) {
        catalog.nameStoreFree = start;
        return {false, 0};
    }
    const uint8_t number = ++catalog.genreCount;
    catalog.genres[number] = {start, length};
    return {true, number};
}
