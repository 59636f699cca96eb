// The main screen around the list window: background, frame, INI indicator, key bar.
#pragma once
#include "diag/diag_log.h"
#include "screen/list_window.h"

// Rows 0..22 shaded, the key-bar rows blank.
void clearBackground();
// Draws everything but the list rows, then forces a full list redraw.
void drawScreen(IniStatus status, ListWindow& window);
