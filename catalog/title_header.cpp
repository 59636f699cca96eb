// Title headers: "[" name [";" genre] "]" marks. Splits name and genre, reports their
// form, stores both and numbers the genre.
#include "catalog/title_header.h"

#include "catalog/genre_table.h"
#include "catalog/header_entry.h"
#include "catalog/header_text.h"
#include "catalog/name_conversion.h"
#include "catalog/parser_messages.h"

namespace {

// The genre number of a trimmed, non-empty genre text, or 0 when it cannot be kept. A
// dropped genre gives its bytes in the name store back.
uint8_t storeGenre(Catalog& catalog, DiagLog& log, uint16_t start, uint16_t end) {
    const ConvertedName genre = copyName(catalog, log, start, uint16_t(end - start));
    if (genre.flags & StoreFull) {  // copyName has said so
        catalog.nameStoreFree = genre.start;
        return 0;
    }
    uint8_t length = 0;
    if (!normalizeGenre(catalog, genre.start, genre.length, length)) {
        logDiagnostic(log, kMsgNameStoreFull);
        catalog.nameStoreFree = genre.start;
        return 0;
    }
    const GenreLookup lookup = findOrAddGenre(catalog, genre.start, length);
    if (!lookup.ok) {  // findOrAddGenre has given the bytes back
        logDiagnostic(log, kMsgTooManyGenres);
        return 0;
    }
    return lookup.number;
}

}  // namespace

void readTitleHeader(SectionCursor& cursor, uint16_t start, uint16_t end, uint8_t marks) {
    Catalog& catalog = cursor.catalog;
    DiagLog& log = cursor.log;
    const uint8_t* text = catalog.iniBuffer;
    uint16_t nameEnd = end;
    uint16_t genreStart = 0;
    uint16_t genreEnd = 0;  // equal to genreStart: no genre
    if (start != end) {
        nameEnd = findByte(text, start, end, ';');
        if (nameEnd != start && onlyBlanks(text, start, nameEnd)) logDiagnostic(log, kMsgBlankName);
        if (blankAtEdge(text, start, end)) logDiagnostic(log, kMsgBlankAtBracket);
        if (nameEnd != end) {
            const uint16_t textStart = uint16_t(nameEnd + 1);
            if (reportEmptyOrBlank(log, text, textStart, end)) {
                // Blanks around the ";" and before "]" are dropped without a word.
                genreStart = skipLeadingBlanks(text, textStart, end);
                genreEnd = dropTrailingBlanks(text, genreStart, end);
                if (findByte(text, textStart, end, ';') != end) logDiagnostic(log, kMsgSeveralSemicolons);
            }
        }
    }
    if (nameEnd == start) logDiagnostic(log, kMsgEmptyName);

    // Leading blanks stay part of the name.
    CatalogEntry& entry = initEntry(cursor, start, nameEnd);
    if (cursor.openGroup != 0) {
        entry.kind = GroupedTitle;
        entry.groupNumber = cursor.openGroup;
    }
    if (genreStart != genreEnd) entry.genreNumber = storeGenre(catalog, log, genreStart, genreEnd);
    catalog.markerLevels[catalog.entryCount] = marks;
}
