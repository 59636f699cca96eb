// The main screen around the list window: background, frame, INI indicator, key bar, info box.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/counted_string.h"
#include "diag/diag_log.h"
#include "screen/list_window.h"

// Rows 0..22 shaded, the key-bar rows blank.
void clearBackground();
// Draws everything but the list rows, then forces a full list redraw.
void drawScreen(IniStatus status, ListWindow& window);
// A box with its borders, a two-cell shadow on the right and one row of shadow below,
// and the title in brackets centred on the top border.
void drawFrame(uint8_t top, uint8_t left, uint8_t height, uint8_t width, CountedString title);
// Lights the key labels that apply to the current state.
void updateKeyBar(const Catalog& catalog, const Browser& browser);
void showInfoBox();
