// The promises a loaded catalogue keeps to the browser, the screen, saving and launching,
// checked as a whole; an empty result means they all hold.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "catalog/catalog.h"

namespace catalog_invariants_detail {

inline bool isLineEndByte(uint8_t b) { return b == '\r' || b == '\n'; }

// True when `end` (below textEnd) lies just after a line end: after a LF, or after a CR
// that no LF follows (between the two bytes of CR LF is inside the line end).
inline bool afterLineEnd(const Catalog& c, unsigned end) {
    const uint8_t last = c.iniBuffer[end - 1];
    return last == '\n' || (last == '\r' && c.iniBuffer[end] != '\n');
}

// Saving finds an entry's "]" by walking back from bodyStart over the line end, blanks and
// at most three "!"; true when that walk ends on a "]".
inline bool headerEndsInBracket(const Catalog& c, uint16_t bodyStart) {
    uint16_t at = bodyStart;
    while (at != 0 &&
           (isLineEndByte(c.iniBuffer[at - 1]) || c.iniBuffer[at - 1] == ' ' || c.iniBuffer[at - 1] == '\t'))
        --at;
    uint8_t marks = 0;
    while (at != 0 && c.iniBuffer[at - 1] == '!' && marks <= kMaxMarks) {
        --at;
        ++marks;
    }
    return marks <= kMaxMarks && at != 0 && c.iniBuffer[at - 1] == ']';
}

}  // namespace catalog_invariants_detail

// One readable line per broken promise, naming the entry or genre concerned.
inline std::vector<std::string> catalogInvariantViolations(const Catalog& c) {
    using namespace catalog_invariants_detail;
    std::vector<std::string> problems;
    auto fail = [&](const std::string& where, const std::string& what) {
        problems.push_back(where + ": " + what);
    };

    if (c.entryCount > kMaxEntries) fail("catalogue", "entryCount above 128");
    if (c.genreCount > kMaxGenres) fail("catalogue", "genreCount above 16");
    if (c.textEnd > c.storedEnd) fail("catalogue", "textEnd beyond storedEnd");
    if (c.nameStoreFree > kNameStoreSize) fail("catalogue", "nameStoreFree beyond the store");
    const unsigned entryCount = c.entryCount <= kMaxEntries ? c.entryCount : kMaxEntries;
    const unsigned genreCount = c.genreCount <= kMaxGenres ? c.genreCount : kMaxGenres;

    bool anyGroup = false;
    std::vector<bool> genreUsed(genreCount + 1, false);
    for (unsigned n = 1; n <= entryCount; ++n) {
        const CatalogEntry& e = c.entries[n];
        const std::string where = "entry " + std::to_string(n);
        const unsigned bodyEnd = unsigned{e.bodyStart} + e.bodyLength;

        if (e.kind != Title && e.kind != Group && e.kind != GroupedTitle) fail(where, "unknown kind");
        if (e.nameLength > kMaxNameChars) fail(where, "name longer than 70");
        if (unsigned{e.nameOffset} + e.nameLength > c.nameStoreFree)
            fail(where, "name outside the used part of the name store");
        if (c.markerLevels[n] > kMaxMarks) fail(where, "more than 3 marks");

        // Entries stand in the order of their header lines, each body before the next header.
        if (n > 1) {
            const CatalogEntry& before = c.entries[n - 1];
            if (unsigned{before.bodyStart} + before.bodyLength >= e.bodyStart)
                fail(where, "header not after the body of the entry before it");
        }
        if (bodyEnd > c.textEnd) fail(where, "body beyond textEnd");
        if (e.bodyLength != 0 && bodyEnd < c.textEnd && !afterLineEnd(c, bodyEnd))
            fail(where, "body does not end after a line end or at textEnd");
        if (e.bodyStart <= c.textEnd && !headerEndsInBracket(c, e.bodyStart))
            fail(where, "header line does not end in \"]\" and marks");

        switch (e.kind) {
        case Group:
            anyGroup = true;
            if (e.groupNumber != 0) fail(where, "group with a groupNumber");
            if (e.genreNumber != 0) fail(where, "group with a genre");
            if (e.bodyLength != 0) fail(where, "group with a body");
            if (c.markerLevels[n] != 0) fail(where, "group with marks");
            break;
        case Title:
            if (e.groupNumber != 0) fail(where, "Title with a groupNumber");
            break;
        case GroupedTitle: {
            // An unbroken run directly after its group header.
            const unsigned g = e.groupNumber;
            if (g == 0 || g >= n || c.entries[g].kind != Group)
                fail(where, "GroupedTitle whose groupNumber is not an earlier group");
            else if (n - 1 != g &&
                     !(c.entries[n - 1].kind == GroupedTitle && c.entries[n - 1].groupNumber == g))
                fail(where, "GroupedTitle not in an unbroken run after its group");
            break;
        }
        default: break;
        }

        if (e.genreNumber > genreCount) fail(where, "genreNumber above genreCount");
        else if (e.kind != Group) genreUsed[e.genreNumber] = true;
    }
    if (anyGroup != c.hasGroups) fail("catalogue", "hasGroups does not match the entries");

    for (unsigned g = 1; g <= genreCount; ++g) {
        const GenreSlot& slot = c.genres[g];
        const std::string where = "genre " + std::to_string(g);
        if (!genreUsed[g]) fail(where, "no title has it");
        if (slot.length == 0 || slot.length > 2 * kMaxNameChars) fail(where, "length not 1..140");
        if (unsigned{slot.offset} + slot.length > c.nameStoreFree)
            fail(where, "text outside the used part of the name store");
        for (unsigned h = 1; h < g; ++h) {
            const GenreSlot& other = c.genres[h];
            if (other.length == slot.length && unsigned{slot.offset} + slot.length <= kNameStoreSize &&
                unsigned{other.offset} + other.length <= kNameStoreSize &&
                std::string(c.nameStore + other.offset, c.nameStore + other.offset + other.length) ==
                    std::string(c.nameStore + slot.offset, c.nameStore + slot.offset + slot.length))
                fail(where, "same text as genre " + std::to_string(h));
        }
    }
    return problems;
}
