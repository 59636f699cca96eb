// Group headers: "[+" name "]". A group has no genre and no marks; it replaces any group
// still open, and the titles after it join it.
#include "catalog/header_text.h"
#include "catalog/name_conversion.h"
#include "catalog/parser_messages.h"
#include "catalog/section_headers.h"

void readGroupHeader(Catalog& catalog, DiagLog& log, uint16_t start, uint16_t end, uint8_t marks) {
    const uint8_t* text = catalog.iniBuffer;
    if (marks != 0) logDiagnostic(log, catalog, kMsgMarksOnGroup);
    if (catalog.openGroup != 0) logDiagnostic(log, catalog, kMsgNestedGroup);
    if (start == end) {
        logDiagnostic(log, catalog, kMsgEmptyName);
    } else {
        if (onlyBlanks(text, start, end)) logDiagnostic(log, catalog, kMsgBlankName);
        // The ";" and what follows stay in the name.
        if (findByte(text, start, end, ';') != end) logDiagnostic(log, catalog, kMsgGenreOnGroup);
        if (blankAtEdge(text, start, end)) logDiagnostic(log, catalog, kMsgBlankAtBracket);
    }
    end = dropTrailingBlanks(text, start, end);
    const ConvertedName name = copyName(catalog, log, start, uint16_t(end - start));
    initEntry(catalog, name.start, name.length);
    catalog.entries[catalog.entryCount].kind = Group;
    catalog.hasGroups = true;
    catalog.openGroup = catalog.entryCount;
    catalog.parserState = UnderGroupHeader;
}
