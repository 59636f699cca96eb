// Code page 437 data: the UTF-8 forms of the bytes 80h-FFh, and its upper-case letter pairs.
#pragma once
#include <stdint.h>

// One character of code page 437 and the last two bytes of its UTF-8 form: lead and
// continuation in the two-byte table, second and third byte (after E2h) in the other.
struct Cp437Row {
    uint8_t first;
    uint8_t second;
    uint8_t cp437;
};

struct UpperCasePair {
    uint8_t lower;
    uint8_t upper;
};

inline constexpr uint8_t kCp437TwoByteRows = 66;    // U+00A0..U+03C6
inline constexpr uint8_t kCp437ThreeByteRows = 62;  // U+207F..U+25A0, all lead E2h
inline constexpr uint8_t kCp437ThreeByteLead = 0xE2;
inline constexpr uint8_t kUpperCasePairCount = 8;

// Both ordered by the code page 437 byte; together they hold each of 80h-FFh once.
extern const Cp437Row Cp437TwoByteTable[kCp437TwoByteRows];
extern const Cp437Row Cp437ThreeByteTable[kCp437ThreeByteRows];
// The lower-case letters that have a capital in code page 437.
extern const UpperCasePair UpperCasePairs[kUpperCasePairCount];
