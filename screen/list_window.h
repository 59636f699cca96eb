// The 17 list rows, the scroll bar and the footer inside the main frame.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/status_message.h"

// What the list window last drew, so that a turn redraws only the rows that changed.
struct ListWindow {
    uint8_t lastDrawnCursor;  // cursorRow when the rows were last drawn; 0: redraw all
    uint8_t lastDrawnTop;     // topRow when the rows were last drawn; 0: redraw all
};

// The next drawList redraws all 17 rows (topRow is never 0).
inline void forceListRedraw(ListWindow& window) {
    window.lastDrawnCursor = 0;
    window.lastDrawnTop = 0;
}

// Redraws the rows that changed since the last call, then the scroll bar and footer; a
// pending `status` stands in the cursor row.
void drawList(const Catalog& catalog, const Browser& browser, StatusMessage status, ListWindow& window);
