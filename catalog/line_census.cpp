// The census of the INI text in one pass: NUL bytes, line ends other than CR LF, a missing
// final line end, whether it is well-formed UTF-8, and the line count whose digits size
// the log's line labels.
#include "catalog/line_census.h"

#include "catalog/byte_scan.h"
#include "catalog/utf8_check.h"

namespace {

constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kCr = 0x0D;

}  // namespace

TextCensus takeCensus(const uint8_t* text, uint16_t end) {
    uint8_t flags = 0;
    uint16_t lines = 0;  // at most one line per byte, so 32768 at most
    const uint8_t* at = text;
    const uint8_t* const stop = text + end;
    // Where fewer than four bytes are left, worked out once rather than at every word.
    const uint8_t* const wordStop = text + (end > 3 ? end - 3 : 0);
    for (;;) {
        // Four bytes at a time while none is below 0Eh (NUL, LF, CR among them) or above
        // 7Fh: subtracting 0Eh from each sets a byte's high bit only when it is below 0Eh,
        // and a borrow only runs upwards from such a byte, so the test is exact.
        while (at < wordStop) {
            uint32_t word;
            __builtin_memcpy(&word, at, 4);  // one unaligned load on x86
            if (((word - 0x0E0E0E0Eu) | word) & kHighBits) break;
            at += 4;
        }
        if (at == stop) break;
        const uint8_t byte = *at++;
        if (uint8_t(byte - (kCr + 1)) < 0x80 - (kCr + 1)) continue;  // plain
        if (byte >= 0x80) {
            // The continuation bytes of a sequence are none of NUL, CR and LF, so passing
            // over them misses nothing; after the first fault only line ends still count.
            if (flags & NotUtf8) continue;
            // Two bytes, C2..DF and a continuation: every umlaut and ß, checked here.
            if (uint8_t(byte - 0xC2) < 0xE0 - 0xC2 && at != stop && (*at & 0xC0) == 0x80) {
                ++at;
                continue;
            }
            const uint8_t taken = wellFormedLength(at - 1, uint16_t(stop - at + 1));
            if (taken == 0) flags |= NotUtf8;
            else at += taken - 1;
        } else if (byte == 0) {
            flags |= HasNul;
        } else if (byte == kLf) {
            ++lines;
            flags |= NotCrlf;
        } else if (byte == kCr) {
            ++lines;
            if (at != stop && *at == kLf) ++at;
            else flags |= NotCrlf;
        }
    }
    if (end != 0 && text[end - 1] != kLf && text[end - 1] != kCr) {
        ++lines;
        flags |= NoFinalNewline;
    }
    return {lines, flags};
}
