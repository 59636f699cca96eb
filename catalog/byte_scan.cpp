// The word-wise skip over plain text shared by the census and the line splitter.
#include "catalog/byte_scan.h"

namespace {

constexpr uint32_t kLowBytes = 0x0E0E0E0Eu;  // CR + 1 in each byte

}  // namespace

const uint8_t* skipPlainWords(const uint8_t* at, const uint8_t* stop, uint32_t alsoStopAt) {
    while (stop - at >= 4) {
        uint32_t word;
        __builtin_memcpy(&word, at, 4);  // one unaligned load on x86
        // Subtracting sets the high bit of the lowest byte below 0Eh, and with none such
        // of no byte whose own high bit is clear: a borrow only runs upwards from a byte
        // already found. So the test is exact for the word as a whole.
        if ((((word - kLowBytes) & ~word) | (word & alsoStopAt)) & kHighBits) break;
        at += 4;
    }
    return at;
}
