// Which list rows a turn redraws: all 17 after a scroll or a forced redraw, the old and
// the new cursor row after a move inside the window, none otherwise.
#include "screen/list_window.h"

#include "screen/footer.h"
#include "screen/list_rows.h"
#include "screen/scroll_bar.h"

void drawList(const Catalog& catalog, const Browser& browser, StatusMessage status, ListWindow& window) {
    const bool scrolled = browser.topRow != window.lastDrawnTop;
    const bool moved = browser.cursorRow != window.lastDrawnCursor;
    for (uint8_t row = 0; row < kListRows; ++row) {
        const uint8_t position = uint8_t(browser.topRow + row);
        if (scrolled || (moved && (position == window.lastDrawnCursor || position == browser.cursorRow)))
            drawRow(catalog, browser, status, row);
    }
    window.lastDrawnCursor = browser.cursorRow;
    window.lastDrawnTop = browser.topRow;
    drawScrollBar(browser);
    drawFooter(catalog, browser);
}
