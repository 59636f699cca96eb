/*
 * Works out which catalogue entries are on view and finds rows among them. buildVisibleList
 * applies the genre filter and the group flags in one pass and stores entry numbers from position
 * 1 on; the lookups then read that result. A rebuild does not adjust the cursor, so callers place
 * it again afterwards.
 */
#include "browse/visible_list.h"

bool genreMatches(const Browser& browser, const CatalogEntry& entry) {
    return browser.genreFilter == 0 || entry.genreNumber == browser.genreFilter;
}

uint8_t countGroupTitles(const Catalog& catalog, const Browser& browser, EntryNumber group) {
    uint8_t count = 0;
    for (uint16_t e = group + 1u; e <= catalog.entryCount; ++e) {
        const CatalogEntry& entry = catalog.entries[e];
        if (entry.groupNumber != group) break;  // a group's titles are one unbroken run
        if (genreMatches(browser, entry)) ++count;
    }
    return count;
}

void buildVisibleList(const Catalog& catalog, Browser& browser) {
    uint8_t count = 0;
    for (uint16_t e = 1; e <= catalog.entryCount; ++e) {
        const CatalogEntry& entry = catalog.entries[e];
        bool shown;
        // Under a filter a header stays on view, even collapsed, as long as one of its titles
        // matches.
        if (entry.kind == Group)
            shown = browser.genreFilter == 0 || countGroupTitles(catalog, browser, uint8_t(e)) > 0;
        else if (entry.kind == GroupedTitle)
            shown = genreMatches(browser, entry) && catalog.groupOpen[entry.groupNumber] != 0;
        else shown = genreMatches(browser, entry);
        if (shown) browser.visibleList[++count] = uint8_t(e);
    }
    browser.visibleCount = count;
}

bool isNextInSameGroup(const Catalog& catalog, const Browser& browser, uint8_t position,
                       const CatalogEntry& entry) {
    if (position >= browser.visibleCount) return false;
    return catalog.entries[browser.visibleList[position + 1]].groupNumber == entry.groupNumber;
}

// Counts titles inside collapsed groups too, so the result can exceed the number of title rows.
void countMatchingTitles(const Catalog& catalog, Browser& browser) {
    uint8_t count = 0;
    for (uint16_t e = 1; e <= catalog.entryCount; ++e) {
        const CatalogEntry& entry = catalog.entries[e];
        if (isTitle(entry) && genreMatches(browser, entry)) ++count;
    }
    browser.matchingTitleCount = count;
}

// On a miss cursorRow stays as it was, which rebuildKeepingCursor relies on; topRow is not moved
// here, so callers clamp afterwards.
bool findInVisibleList(Browser& browser, EntryNumber n) {
    for (uint16_t p = 1; p <= browser.visibleCount; ++p) {
        if (browser.visibleList[p] == n) {
            browser.cursorRow = uint8_t(p);
            return true;
        }
    }
    return false;
}
