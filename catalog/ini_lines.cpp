// The line routines: where a line ends, BOMs at a line start, and which lines are commands.
#include "catalog/ini_lines.h"

#include "catalog/byte_scan.h"

namespace {

constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kCr = 0x0D;

// ASCII letters differ from their capitals only in bit 5.
bool isLetter(uint8_t byte, uint8_t lowerCase) { return (byte | 0x20) == lowerCase; }

}  // namespace

SplitLine splitLine(const uint8_t* text, TextRange range) {
    const uint8_t* const start = text + range.pos;
    const uint8_t* const stop = start + range.left;
    const uint8_t* at = skipPlainWords(start, stop, 0);
    while (at != stop && (*at > kCr || (*at != kLf && *at != kCr))) ++at;
    const uint16_t length = uint16_t(at - start);
    if (at != stop) {
        if (*at++ == kCr && at != stop && *at == kLf) ++at;
    }
    const uint16_t taken = uint16_t(at - start);
    return {length, {uint16_t(range.pos + taken), uint16_t(range.left - taken)}};
}

TextRange skipBoms(const uint8_t* text, TextRange range) {
    while (range.left >= 3 && text[range.pos] == 0xEF && text[range.pos + 1] == 0xBB &&
           text[range.pos + 2] == 0xBF) {
        range.pos = uint16_t(range.pos + 3);
        range.left = uint16_t(range.left - 3);
    }
    return range;
}

CommandLine isCommandLine(const uint8_t* text, TextRange range) {
    // Nearly every line begins with another byte than a BOM's first.
    CommandLine result{false, range.left != 0 && text[range.pos] == 0xEF ? skipBoms(text, range) : range};
    TextRange at = result.start;
    while (at.left != 0) {
        const uint8_t byte = text[at.pos];
        if (byte == ' ' || byte == '\t') {
            const TextRange after{uint16_t(at.pos + 1), uint16_t(at.left - 1)};
            at = skipBoms(text, after);
            // Blanks that a BOM follows are dropped with it; the command starts after them.
            if (at.pos != after.pos) result.start = at;
            continue;
        }
        if (byte < 0x20 || byte == ';') return result;
        if (isLetter(byte, 'r') && at.left >= 3 && isLetter(text[at.pos + 1], 'e') &&
            isLetter(text[at.pos + 2], 'm') && (at.left == 3 || text[at.pos + 3] <= 0x20))
            return result;
        result.isCommand = true;
        return result;
    }
    return result;
}
