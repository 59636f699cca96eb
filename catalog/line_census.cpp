// The census of the INI's line ends: NUL bytes, line ends other than CR LF, a missing
// final line end, and the line count whose digits size the log's line labels.
#include "catalog/ini_load.h"
#include "common/format_decimal.h"

namespace {

constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kCr = 0x0D;

}  // namespace

uint8_t scanLineEnds(const Catalog& catalog, DiagLog& log) {
    const uint8_t* text = catalog.iniBuffer;
    const uint16_t end = catalog.textEnd;
    uint8_t flags = 0;
    uint16_t lines = 0;   // at most one line per byte, so 32768 at most
    for (uint16_t pos = 0; pos < end; ++pos) {
        const uint8_t byte = text[pos];
        if (byte == 0) {
            flags |= HasNul;
        } else if (byte == kLf) {
            ++lines;
            flags |= NotCrlf;
        } else if (byte == kCr) {
            ++lines;
            if (pos + 1 < end && text[pos + 1] == kLf)
                ++pos;
            else
                flags |= NotCrlf;
        }
    }
    if (end != 0 && text[end - 1] != kLf && text[end - 1] != kCr) {
        ++lines;
        flags |= NoFinalNewline;
    }
    log.lineNumberWidth = decimalDigits(lines);
    return flags;
}
