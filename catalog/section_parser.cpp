// The section parser's line loop: splits the text into lines, trims them, passes BOMs, and
// hands each line to the header steps or treats it as content.
#include "catalog/section_parser.h"

#include "catalog/header_line.h"
#include "catalog/ini_lines.h"
#include "catalog/parser_messages.h"
#include "common/memory_search.h"

namespace {

bool isTrailingSpace(uint8_t byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; }

// Every byte up to 20h goes at the front, but only blanks and line-end bytes at the back,
// so a trailing control character stays. A blank line gives an empty range.
TextRange trimLine(const uint8_t* text, uint16_t start, uint16_t end) {
    while (start != end && text[start] <= 0x20) ++start;
    while (end != start && isTrailingSpace(text[end - 1])) --end;
    return TextRange{start, uint16_t(end - start)};
}

// `line` is the untrimmed line with its line end, `contentEnd` where that line end begins.
void readContentLine(SectionCursor& cursor, TextRange line, uint16_t contentEnd) {
    Catalog& catalog = cursor.catalog;
    const CommandLine command = isCommandLine(catalog.iniBuffer, line);
    if (!command.isCommand) return;
    if (cursor.parserState != InSection) {
        const CountedString message = kStrayContentMessages[cursor.parserState];
        if (message) logDiagnostic(cursor.log, message);
        cursor.parserState = Discarding;
        return;
    }
    // The body reaches to this line's line end; passive lines before it stay inside.
    CatalogEntry& entry = catalog.entries[catalog.entryCount];
    entry.bodyLength = uint16_t(cursor.nextLineStart - entry.bodyStart);
    // Measured from the command start: blanks before it count, BOMs do not.
    if (contentEnd - command.start.pos > kMaxCommandLength) logDiagnostic(cursor.log, kMsgBatchLineTooLong);
}

// splitLine for a text whose every line end is CR LF: the LF is the one byte to look for.
SplitLine splitCrlfLine(const uint8_t* text, TextRange range) {
    const uint8_t* const start = text + range.pos;
    const auto* lf = static_cast<const uint8_t*>(memchr(start, '\n', range.left));
    if (lf == nullptr) return {range.left, {uint16_t(range.pos + range.left), 0}};
    const uint16_t taken = uint16_t(lf + 1 - start);
    return {uint16_t(taken - 2), {uint16_t(range.pos + taken), uint16_t(range.left - taken)}};
}

}  // namespace

void parseSections(Catalog& catalog, DiagLog& log, bool crlfOnly) {
    SectionCursor cursor{catalog, log, 0, 0, BeforeFirstSection};
    const uint8_t* text = catalog.iniBuffer;
    TextRange rest{0, catalog.textEnd};
    while (rest.left != 0) {
        ++log.lineNumber;
        const uint16_t lineStart = rest.pos;
        const SplitLine line = crlfOnly ? splitCrlfLine(text, rest) : splitLine(text, rest);
        const uint16_t contentEnd = uint16_t(lineStart + line.length);
        rest = line.next;
        cursor.nextLineStart = rest.pos;

        TextRange trimmed{lineStart, line.length};
        for (;;) {
            // What BOMs hid may be blank or begin with further BOMs.
            trimmed = trimLine(text, trimmed.pos, uint16_t(trimmed.pos + trimmed.left));
            // Nearly every line begins with another byte than a BOM's first.
            if (trimmed.left == 0 || text[trimmed.pos] != 0xEF) break;
            const TextRange afterBoms = skipBoms(text, trimmed);
            if (afterBoms.pos == trimmed.pos) break;
            logDiagnostic(log, kMsgBomAtLineStart);
            trimmed = afterBoms;
        }
        if (trimmed.left == 0) continue;

        const uint8_t first = text[trimmed.pos];
        if (first == '[') {
            if (!readHeaderLine(cursor, trimmed)) return;  // entry table full
        } else if (first != ';') {
            // A comment is never a command: whatever stands before its ";" is blanks, BOMs
            // or control bytes, all of which isCommandLine passes over or stops at.
            readContentLine(cursor, TextRange{lineStart, uint16_t(rest.pos - lineStart)}, contentEnd);
        }
    }
    if (cursor.openGroup != 0) {
        log.lineNumber = 0;
        logDiagnostic(log, kMsgGroupNotClosed);
    }
}
