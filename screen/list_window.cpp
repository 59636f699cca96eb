// Placeholder list window until the rendering lands: it only tracks what was drawn, so
// the main loop's redraw bookkeeping already behaves as it will.
#include "screen/list_window.h"

void drawList(const Catalog&, const Browser& browser, ListView& view) {
    view.lastDrawnCursor = browser.cursorRow;
    view.lastDrawnTop = browser.topRow;
}
