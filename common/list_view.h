// What the list window last drew, and the one pending status message shown in the
// cursor row. Commands of any Part post messages and force redraws through here.
#pragma once
#include <stdint.h>

#include "common/counted_string.h"

struct ListView {
    CountedString statusMessage;   // code page 437, 1..67 bytes; nullptr when none
    uint8_t lastDrawnCursor;       // cursorRow when the rows were last drawn; 0: redraw all
    uint8_t lastDrawnTop;          // topRow when the rows were last drawn; 0: redraw all
};

// The next drawList redraws all 17 rows (topRow is never 0).
inline void forceListRedraw(ListView& view) {
    view.lastDrawnCursor = 0;
    view.lastDrawnTop = 0;
}

// Replaces any pending message; the next turn draws it in the cursor row.
inline void setStatusMessage(ListView& view, CountedString message) {
    view.statusMessage = message;
    forceListRedraw(view);
}
