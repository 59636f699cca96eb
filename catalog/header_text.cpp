// The scans over pieces of header lines.
#include "catalog/header_text.h"

#include "common/memory_search.h"

uint16_t findByte(const uint8_t* text, uint16_t start, uint16_t end, uint8_t byte) {
    // Needs start <= end, since a smaller end would wrap to a large count.
    const void* found = memchr(text + start, byte, uint16_t(end - start));
    return found ? uint16_t(static_cast<const uint8_t*>(found) - text) : end;
}

uint16_t skipLeadingBlanks(const uint8_t* text, uint16_t start, uint16_t end) {
    while (start != end && isBlank(text[start])) ++start;
    return start;
}

// "ab" and two blanks at [1, 5) give 3; a piece of blanks gives start.
uint16_t dropTrailingBlanks(const uint8_t* text, uint16_t start, uint16_t end) {
    while (end != start && isBlank(text[end - 1])) --end;
    return end;
}

bool onlyBlanks(const uint8_t* text, uint16_t start, uint16_t end) {
    // The skip reaches end only when no other byte stops it.
    return skipLeadingBlanks(text, start, end) == end;
}

bool blankAtEdge(const uint8_t* text, uint16_t start, uint16_t end) {
    // Length is tested first: an empty piece has no edge bytes to read.
    return start != end && (isBlank(text[start]) || isBlank(text[end - 1]));
}
