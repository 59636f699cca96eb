// The 17 list rows, the scroll bar and the footer inside the main frame.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/counted_string.h"
#include "common/status_message.h"

// What the list window last drew, so that a turn redraws only the rows that changed.
struct ListWindow {
    uint8_t lastDrawnCursor;   // cursorRow when the rows were last drawn; 0: redraw all
    uint8_t lastDrawnTop;      // topRow when the rows were last drawn; 0: redraw all
};

// The next drawList redraws all 17 rows (topRow is never 0).
inline void forceListRedraw(ListWindow& window) {
    window.lastDrawnCursor = 0;
    window.lastDrawnTop = 0;
}

// Redraws the rows that changed since the last call, then the scroll bar and footer; a
// pending `status` stands in the cursor row.
void drawList(const Catalog& catalog, const Browser& browser, StatusMessage status,
              ListWindow& window);

// List row `row` (0..16, screen row 3 + row): the entry at topRow + row, or while
// `statusMessage` is pending (not nullptr), the message in place of the cursor row.
void drawRow(const Catalog& catalog, const Browser& browser, CountedString statusMessage,
             uint8_t row);
// The entry's name in exactly `width` cells at the pen, in the pen's attribute.
void drawNameField(const Catalog& catalog, const CatalogEntry& entry, uint8_t width);
// Column 75, rows 3..19: the frame's border line, or a track with the thumb.
void drawScrollBar(const Browser& browser);
// Row 20: the bottom border with the genre label and the title count.
void drawFooter(const Catalog& catalog, const Browser& browser);
// "[text]" on row 20 from column `start`; a text over 43 bytes shows 40 and "...".
void drawLabel(uint8_t start, const uint8_t* text, uint8_t length);
