// Unit tests of the word-wise skip over plain text: every pair of byte values in every pair
// of places of a word, since a borrow between bytes is where such a test goes wrong.
#include <gtest/gtest.h>

#include "catalog/byte_scan.h"

namespace {

bool needsAttention(uint8_t byte, bool high) { return byte < 0x0E || (high && byte >= 0x80); }

TEST(SkipPlainWords, StopsExactlyAtTheFirstWordWithALowOrHighByte) {
    for (const bool high : {false, true}) {
        const uint32_t alsoStopAt = high ? kHighBits : 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                for (int a = 0; a < 256; ++a) {
                    for (int b = 0; b < 256; ++b) {
                        // A plain word, then the word under test, then plain bytes.
                        uint8_t text[12] = {'a', 'b', 'c', 'd', 'x', 'x', 'x', 'x', 'e', 'f', 'g', 'h'};
                        text[4 + i] = uint8_t(a);
                        text[4 + j] = uint8_t(b);
                        const bool stop =
                            needsAttention(uint8_t(a), high) || needsAttention(uint8_t(b), high);
                        const uint8_t* at = skipPlainWords(text, text + sizeof text, alsoStopAt);
                        if (at != text + (stop ? 4 : 12))
                            FAIL() << "bytes " << a << " at " << i << " and " << b << " at " << j
                                   << (high ? " stopping at high bytes" : "") << ": stopped at "
                                   << (at - text);
                    }
                }
            }
        }
    }
}

TEST(SkipPlainWords, LeavesTheLastFewBytesToTheCaller) {
    const uint8_t text[7] = {'a', 'b', 'c', 'd', 'e', 'f', '\n'};
    for (int size = 0; size <= 7; ++size)
        EXPECT_EQ(skipPlainWords(text, text + size, 0) - text, size < 4 ? 0 : 4) << size;
}

}  // namespace
