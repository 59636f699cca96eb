// Placeholder drawing of the main screen until the full layout lands: it keeps the
// redraw contract (drawScreen forces a full list redraw) and draws nothing yet.
#include "screen/screen_layout.h"

void clearBackground() {}

void drawScreen(IniStatus, ListView& view) { forceListRedraw(view); }

void updateKeyBar(const Catalog&, const Browser&) {}

void showInfoBox() {}
