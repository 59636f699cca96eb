// The list keys: cursor and paging, first-character search, genre filter, groups, marks.
// None of them draws; a command that changes what the rows show forces a full redraw.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/list_view.h"

// Keeps the cursor inside the 17-row window and the window inside the list.
void clampScroll(Browser& browser);
void rebuildKeepingCursor(const Catalog& catalog, Browser& browser, ListView& view);

void cursorUp(Browser& browser);
void cursorDown(Browser& browser);
void firstRow(Browser& browser);
void lastRow(Browser& browser);
void pageUp(Browser& browser);
void pageDown(Browser& browser);
// `key` is a digit or an upper-case letter.
void firstCharacterSearch(const Catalog& catalog, Browser& browser, uint8_t key);
void nextGenreFilter(const Catalog& catalog, Browser& browser, ListView& view);
void openAllGroups(Catalog& catalog, Browser& browser, ListView& view);
void closeAllGroups(Catalog& catalog, Browser& browser, ListView& view);
void openGroup(Catalog& catalog, Browser& browser, ListView& view);
void closeGroupOrGoToHeader(Catalog& catalog, Browser& browser, ListView& view);
void cycleMark(Catalog& catalog, Browser& browser, ListView& view);
