// Group headers: "[+" name "]". A group has no genre and no marks; it replaces any group
// still open, and the titles after it join it.
#include "catalog/group_header.h"

#include "catalog/header_entry.h"
#include "catalog/header_text.h"
#include "catalog/parser_messages.h"

void readGroupHeader(SectionCursor& cursor, uint16_t start, uint16_t end, uint8_t marks) {
    Catalog& catalog = cursor.catalog;
    DiagLog& log = cursor.log;
    const uint8_t* text = catalog.iniBuffer;
    if (marks != 0) logDiagnostic(log, kMsgMarksOnGroup);
    if (cursor.openGroup != 0) logDiagnostic(log, kMsgNestedGroup);
    reportEmptyOrBlank(log, text, start, end);
    if (start != end) {
        // The ";" and what follows stay in the name.
        if (findByte(text, start, end, ';') != end) logDiagnostic(log, kMsgGenreOnGroup);
        if (blankAtEdge(text, start, end)) logDiagnostic(log, kMsgBlankAtBracket);
    }
    initEntry(cursor, start, end).kind = Group;
    catalog.hasGroups = true;
    cursor.openGroup = catalog.entryCount;
    cursor.parserState = UnderGroupHeader;
}
