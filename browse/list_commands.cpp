/*
 * Moves the cursor and changes which entries are visible or marked, working on positions in the
 * visible list, not on entry numbers. A change of filter or group flags rebuilds that list through
 * buildVisibleList and then settles the cursor; clampScroll comes last, because it works from the
 * final visibleCount and cursorRow. Marking leaves the list alone and saves at once through
 * saveMarkers.
 */
#include "browse/list_commands.h"

#include "catalog/genre_table.h"
#include "persist/save_markers.h"

// The order matters: the cursor is cut to the list first, then the window is pulled to the cursor.
void clampScroll(Browser& b) {
    if (b.cursorRow > b.visibleCount) b.cursorRow = b.visibleCount;
    if (b.topRow > b.cursorRow) b.topRow = b.cursorRow;
    if (b.cursorRow > kListRows - 1 && b.topRow < b.cursorRow - (kListRows - 1))
        b.topRow = uint8_t(b.cursorRow - (kListRows - 1));
    // Stops a shortened list from leaving blank rows at the bottom: with 20 visible rows the limit
    // is 4, so a topRow of 10 becomes 4 and rows 4 to 20 fill the window.
    const uint8_t limit = b.visibleCount > kListRows - 1 ? uint8_t(b.visibleCount - (kListRows - 1)) : 1;
    if (b.topRow > limit) b.topRow = limit;
}

void rebuildKeepingCursor(const Catalog& catalog, Browser& b) {
    // Must be read before the rebuild, which overwrites visibleList.
    const EntryNumber e = currentEntryNumber(b);
    buildVisibleList(catalog, b);
    // When the entry is hidden now, its group header stands for it; else the row number stays.
    if (!findInVisibleList(b, e)) findInVisibleList(b, catalog.entries[e].groupNumber);
    clampScroll(b);
}

void cursorUp(Browser& b) {
    if (b.cursorRow <= 1) return;
    --b.cursorRow;
    clampScroll(b);
}

void cursorDown(Browser& b) {
    if (b.cursorRow >= b.visibleCount) return;
    ++b.cursorRow;
    clampScroll(b);
}

void firstRow(Browser& b) {
    b.cursorRow = 1;
    clampScroll(b);
}

void lastRow(Browser& b) {
    b.cursorRow = b.visibleCount;
    clampScroll(b);
}

// Paging keeps the invariants by its own limits, so it needs no clampScroll.
void pageUp(Browser& b) {
    if (b.visibleCount <= kListRows) return;
    b.cursorRow = b.cursorRow > kListRows ? uint8_t(b.cursorRow - kListRows) : 1;
    b.topRow = b.topRow > kListRows ? uint8_t(b.topRow - kListRows) : 1;
}

void pageDown(Browser& b) {
    if (b.visibleCount <= kListRows) return;
    const uint16_t cursor = b.cursorRow + kListRows;
    b.cursorRow = cursor < b.visibleCount ? uint8_t(cursor) : b.visibleCount;
    const uint16_t top = b.topRow + kListRows;
    // With 40 visible rows, cursor 30 and top 20, the sums are 47 and 37; the cursor stops at 40
    // and the window at 24, whose last row is 40. The early return for lists of up to 17 rows
    // keeps this subtraction positive.
    const uint8_t topLimit = uint8_t(b.visibleCount - (kListRows - 1));
    b.topRow = top < topLimit ? uint8_t(top) : topLimit;
}

void firstCharacterSearch(const Catalog& catalog, Browser& b, uint8_t key) {
    if (b.visibleCount <= 1) return;
    uint8_t p = b.cursorRow;
    // Begins below the cursor and wraps, so repeated presses step through the matches; the
    // cursor's own row is looked at last.
    for (uint8_t looked = 0; looked < b.visibleCount; ++looked) {
        p = p >= b.visibleCount ? 1 : uint8_t(p + 1);
        const CatalogEntry& entry = catalog.entries[b.visibleList[p]];
        if (entry.nameLength == 0) continue;
        if (toUpperCp437(catalog.nameStore[entry.nameOffset]) == key) {
            b.cursorRow = p;
            clampScroll(b);
            return;
        }
    }
}

bool nextGenreFilter(const Catalog& catalog, Browser& b) {
    if (catalog.genreCount <= 1) return false;
    // With three genres the filter runs 0, 1, 2, 3 and back to 0.
    b.genreFilter = b.genreFilter >= catalog.genreCount ? 0 : uint8_t(b.genreFilter + 1);
    countMatchingTitles(catalog, b);
    rebuildKeepingCursor(catalog, b);
    return true;
}

namespace {

bool setAllGroups(Catalog& catalog, Browser& b, uint8_t open) {
    if (!catalog.hasGroups) return false;
    // Titles get the flag too, which has no effect on the list: buildVisibleList looks only at the
    // flag of a title's group header.
    for (uint16_t e = 1; e <= catalog.entryCount; ++e) catalog.groupOpen[e] = open;
    rebuildKeepingCursor(catalog, b);
    return true;
}

// Folding one group changes only the rows after its header, so the cursor stays on it.
bool refold(Catalog& catalog, Browser& b, EntryNumber group, uint8_t open) {
    catalog.groupOpen[group] = open;
    buildVisibleList(catalog, b);
    clampScroll(b);
    return true;
}

}  // namespace

bool openAllGroups(Catalog& catalog, Browser& b) { return setAllGroups(catalog, b, 1); }

bool closeAllGroups(Catalog& catalog, Browser& b) { return setAllGroups(catalog, b, 0); }

bool openGroup(Catalog& catalog, Browser& b) {
    const EntryNumber e = currentEntryNumber(b);
    if (catalog.entries[e].kind != Group || catalog.groupOpen[e] != 0) return false;
    return refold(catalog, b, e, 1);
}

// Jumping to the header is a cursor move; only folding changes the rows.
bool closeGroupOrGoToHeader(Catalog& catalog, Browser& b) {
    const EntryNumber e = currentEntryNumber(b);
    const CatalogEntry& entry = catalog.entries[e];
    // On a grouped title the first press only climbs to the header; a second press there folds the
    // group.
    if (entry.kind == GroupedTitle) {
        findInVisibleList(b, entry.groupNumber);
        clampScroll(b);
        return false;
    }
    if (entry.kind == Group && catalog.groupOpen[e] != 0) return refold(catalog, b, e, 0);
    return false;
}

MarkOutcome cycleMark(Catalog& catalog, Browser& b) {
    const EntryNumber e = currentEntryNumber(b);
    if (catalog.entries[e].kind == Group) return {false, kNoStatus};
    const MarkerLevel previous = catalog.markerLevels[e];
    // saveMarkers is handed only the catalogue, so the new level has to be in it first. Level 3
    // wraps to 0.
    catalog.markerLevels[e] = uint8_t((previous + 1) & 3);
    // After a failed save the INI still holds the old level.
    const SaveOutcome save = saveMarkers(catalog);
    if (!save.saved) catalog.markerLevels[e] = previous;
    clampScroll(b);
    return {true, save.message};
}
