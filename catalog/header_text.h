// Small scans over a piece of a header line in the INI buffer, [start, end).
#pragma once
#include <stdint.h>

// Blanks in a header are space and tab only.
inline bool isBlank(uint8_t byte) { return byte == ' ' || byte == '\t'; }

// The position of the first `byte` in [start, end), or `end` when there is none.
inline uint16_t findByte(const uint8_t* text, uint16_t start, uint16_t end, uint8_t byte) {
    while (start != end && text[start] != byte) ++start;
    return start;
}

inline uint16_t skipLeadingBlanks(const uint8_t* text, uint16_t start, uint16_t end) {
    while (start != end && isBlank(text[start])) ++start;
    return start;
}

// The end of [start, end) without its trailing blanks.
inline uint16_t dropTrailingBlanks(const uint8_t* text, uint16_t start, uint16_t end) {
    while (end != start && isBlank(text[end - 1])) --end;
    return end;
}

// True for an empty piece too; callers tell "empty" apart first.
inline bool onlyBlanks(const uint8_t* text, uint16_t start, uint16_t end) {
    return skipLeadingBlanks(text, start, end) == end;
}

// A non-empty piece that starts or ends with a blank.
inline bool blankAtEdge(const uint8_t* text, uint16_t start, uint16_t end) {
    return start != end && (isBlank(text[start]) || isBlank(text[end - 1]));
}
