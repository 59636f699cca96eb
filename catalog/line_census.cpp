// The census of the INI text in one pass: NUL bytes, line ends other than CR LF, a missing
// final line end, whether it is well-formed UTF-8, and the line count whose digits size
// the log's line labels.
#include "catalog/byte_scan.h"
#include "catalog/ini_load.h"
#include "catalog/utf8_check.h"

namespace {

constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kCr = 0x0D;

}  // namespace

TextCensus takeCensus(const uint8_t* text, uint16_t end) {
    uint8_t flags = 0;
    uint16_t lines = 0;   // at most one line per byte, so 32768 at most
    const uint8_t* at = text;
    const uint8_t* const stop = text + end;
    while (at != stop) {
        at = skipPlainWords(at, stop, kHighBits);
        // The word that stopped the skip, or the last bytes, one at a time: asking the
        // skip again after each plain byte of it would only stop at the same word.
        const uint8_t* const wordEnd = stop - at > 4 ? at + 4 : stop;
        while (at < wordEnd) {
            const uint8_t byte = *at++;
            if (uint8_t(byte - (kCr + 1)) < 0x80 - (kCr + 1)) continue;   // plain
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
                if (taken == 0)
                    flags |= NotUtf8;
                else
                    at += taken - 1;
            } else if (byte == 0) {
                flags |= HasNul;
            } else if (byte == kLf) {
                ++lines;
                flags |= NotCrlf;
            } else if (byte == kCr) {
                ++lines;
                if (at != stop && *at == kLf)
                    ++at;
                else
                    flags |= NotCrlf;
            }
        }
    }
    if (end != 0 && text[end - 1] != kLf && text[end - 1] != kCr) {
        ++lines;
        flags |= NoFinalNewline;
    }
    return {lines, flags};
}
