// What the title and group steps share: the check of a name or genre text for being empty
// or blank, and the new entry filled with its stored name.
#include "catalog/header_entry.h"

#include "catalog/header_text.h"
#include "catalog/name_conversion.h"
#include "catalog/parser_messages.h"

CatalogEntry& initEntry(SectionCursor& cursor, uint16_t start, uint16_t end) {
    Catalog& catalog = cursor.catalog;
    end = dropTrailingBlanks(catalog.iniBuffer, start, end);
    const ConvertedName name = copyName(catalog, cursor.log, start, uint16_t(end - start));
    CatalogEntry& entry = catalog.entries[catalog.entryCount];
    entry.nameOffset = name.start;
    entry.nameLength = name.length;
    entry.bodyStart = cursor.nextLineStart;
    entry.bodyLength = 0;
    entry.kind = Title;
    entry.groupNumber = 0;
    entry.genreNumber = 0;
    return entry;
}

bool reportEmptyOrBlank(DiagLog& log, const uint8_t* text, uint16_t start, uint16_t end) {
    if (start == end) {
        logDiagnostic(log, kMsgEmptyName);
        return false;
    }
    if (onlyBlanks(text, start, end)) {
        logDiagnostic(log, kMsgBlankName);
        return false;
    }
    return true;
}
