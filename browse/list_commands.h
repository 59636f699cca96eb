// The list keys: cursor and paging, first-character search, genre filter, groups, marks.
// None of them draws. The cursor commands leave it to the list window to see what moved;
// the others return whether the rows show something else now, so that all are redrawn.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/status_message.h"

// Keeps the cursor inside the 17-row window and the window inside the list.
void clampScroll(Browser& browser);
// After a change of filter or groups; the rows always change.
void rebuildKeepingCursor(const Catalog& catalog, Browser& browser);

void cursorUp(Browser& browser);
void cursorDown(Browser& browser);
void firstRow(Browser& browser);
void lastRow(Browser& browser);
void pageUp(Browser& browser);
void pageDown(Browser& browser);
// `key` is a digit or an upper-case letter.
void firstCharacterSearch(const Catalog& catalog, Browser& browser, uint8_t key);
bool nextGenreFilter(const Catalog& catalog, Browser& browser);
bool openAllGroups(Catalog& catalog, Browser& browser);
bool closeAllGroups(Catalog& catalog, Browser& browser);
bool openGroup(Catalog& catalog, Browser& browser);
bool closeGroupOrGoToHeader(Catalog& catalog, Browser& browser);

// What Space did: whether the rows changed, and the save's message, if any.
struct MarkOutcome {
    bool rowsChanged;
    StatusMessage message;  // kNoStatus when there is nothing to say
};
MarkOutcome cycleMark(Catalog& catalog, Browser& browser);
