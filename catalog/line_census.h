// The INI text as a whole, measured in one pass before it is parsed.
#pragma once
#include <stdint.h>

enum CensusFlags : uint8_t {
    HasNul = 1,
    NotCrlf = 2,
    NoFinalNewline = 4,
    NotUtf8 = 8,
};

struct TextCensus {
    uint16_t lines;  // LF, CR LF and a lone CR end one each; a last line without one counts
    uint8_t flags;   // CensusFlags
};

// The census of the text [0, end) in one pass.
TextCensus takeCensus(const uint8_t* text, uint16_t end);
