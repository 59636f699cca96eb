// COUNTLF.COM's loop: the plainest pass over an INI's bytes, built with TESSARIX.COM's
// compiler and flags, so that the start-up baseline is made of the same kind of code.
#include <stdint.h>

extern "C" uint16_t countLineEnds(const uint8_t* bytes, uint16_t count) {
    uint16_t lineEnds = 0;
    for (uint16_t i = 0; i < count; ++i) lineEnds = static_cast<uint16_t>(lineEnds + (bytes[i] == '\n'));
    return lineEnds;
}
