// Which list rows a turn redraws: all 17 after a scroll or a forced redraw, the old and
// the new cursor row after a move inside the window, none otherwise.
#include "screen/list_window.h"

void drawList(const Catalog& catalog, const Browser& browser, ListView& view) {
    const bool scrolled = browser.topRow != view.lastDrawnTop;
    const bool moved = browser.cursorRow != view.lastDrawnCursor;
    for (uint8_t row = 0; row < kListRows; ++row) {
        const uint8_t position = uint8_t(browser.topRow + row);
        if (scrolled ||
            (moved && (position == view.lastDrawnCursor || position == browser.cursorRow)))
            drawRow(catalog, browser, view.statusMessage, row);
    }
    view.lastDrawnCursor = browser.cursorRow;
    view.lastDrawnTop = browser.topRow;
    drawScrollBar(browser);
    drawFooter(catalog, browser);
}
