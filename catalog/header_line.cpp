// Header lines: the marks after "]", the three reasons to throw a line away, "[-]", and
// the entry limit, before the title or group steps build the entry.
#include "catalog/header_line.h"

#include "catalog/group_header.h"
#include "catalog/header_text.h"
#include "catalog/parser_messages.h"
#include "catalog/title_header.h"

namespace {

// Why a header line is dropped, or null when it ends in "]" and at most three marks.
// `close` is where its "]" would stand: just before the run of "!" at its end.
CountedString discardReason(const uint8_t* text, TextRange trimmed, uint16_t close, uint16_t marks) {
    if (text[close] == ']') return marks > kMaxMarks ? kMsgTooManyMarks.get() : nullptr;
    const uint16_t end = uint16_t(trimmed.pos + trimmed.left);
    return findByte(text, trimmed.pos, end, ']') != end ? kMsgTextAfterBracket.get()
                                                        : kMsgNoClosingBracket.get();
}

bool hasInnerBracket(const uint8_t* text, uint16_t start, uint16_t end) {
    return findByte(text, start, end, '[') != end || findByte(text, start, end, ']') != end;
}

}  // namespace

bool readHeaderLine(SectionCursor& cursor, TextRange trimmed) {
    Catalog& catalog = cursor.catalog;
    DiagLog& log = cursor.log;
    const uint8_t* text = catalog.iniBuffer;
    const uint16_t open = trimmed.pos;
    const uint16_t end = uint16_t(open + trimmed.left);
    uint16_t close = end;
    while (text[close - 1] == '!') --close;  // stops at the "[" at the latest
    const uint16_t marks = uint16_t(end - close);
    --close;

    if (const CountedString reason = discardReason(text, trimmed, close, marks)) {
        logDiagnostic(log, reason);
        cursor.parserState = Discarding;  // ends the body before it; the group stays open
        return true;
    }
    if (hasInnerBracket(text, uint16_t(open + 1), close)) logDiagnostic(log, kMsgExtraBrackets);

    if (text[open + 1] == '-') {
        if (close == open + 2) {  // "[-]"
            if (marks != 0) logDiagnostic(log, kMsgMarksOnGroupEnd);
            if (cursor.openGroup == 0) logDiagnostic(log, kMsgGroupEndWithoutGroup);
            cursor.openGroup = 0;
            cursor.parserState = AfterGroupEnd;
            return true;
        }
        logDiagnostic(log, kMsgDashWithText);  // a title whose name begins with "-"
    }

    if (catalog.entryCount == kMaxEntries) {
        logDiagnostic(log, kMsgTooManyEntries);
        return false;
    }
    cursor.parserState = InSection;
    ++catalog.entryCount;
    if (text[open + 1] == '+') readGroupHeader(cursor, uint16_t(open + 2), close, uint8_t(marks));
    else readTitleHeader(cursor, uint16_t(open + 1), close, uint8_t(marks));
    return true;
}
