// The entries the user sees: those that pass the genre filter and are not hidden in a
// collapsed group, in catalogue order, with the cursor and the scroll position over them.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"

inline constexpr uint8_t kListRows = 17;

// The list last, so that the counters sit at one-byte displacements in the real-mode code.
struct Browser {
    uint8_t visibleCount;
    uint8_t cursorRow;                         // 1-based position of the selected entry
    uint8_t topRow;                            // position shown in the first of the 17 list rows
    uint8_t genreFilter;                       // 0: all genres
    uint8_t matchingTitleCount;                // titles that pass genreFilter
    EntryNumber visibleList[kMaxEntries + 1];  // positions 1..visibleCount; slot 0 unused
};

inline const CatalogEntry& entryByNumber(const Catalog& catalog, EntryNumber n) { return catalog.entries[n]; }
inline EntryNumber currentEntryNumber(const Browser& browser) {
    return browser.visibleList[browser.cursorRow];
}
inline const CatalogEntry& currentEntry(const Catalog& catalog, const Browser& browser) {
    return catalog.entries[currentEntryNumber(browser)];
}

bool genreMatches(const Browser& browser, const CatalogEntry& entry);
void buildVisibleList(const Catalog& catalog, Browser& browser);
uint8_t countGroupTitles(const Catalog& catalog, const Browser& browser, EntryNumber group);
bool isNextInSameGroup(const Catalog& catalog, const Browser& browser, uint8_t position,
                       const CatalogEntry& entry);
void countMatchingTitles(const Catalog& catalog, Browser& browser);
bool findInVisibleList(Browser& browser, EntryNumber n);
