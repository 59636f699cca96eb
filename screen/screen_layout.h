// The main screen around the list window: background, frame, INI indicator, key bar, info box.
#pragma once
#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/list_view.h"
#include "diag/diag_log.h"

void clearBackground();
// Draws everything but the list rows, then forces a full list redraw.
void drawScreen(IniStatus status, ListView& view);
// Lights the key labels that apply to the current state.
void updateKeyBar(const Catalog& catalog, const Browser& browser);
void showInfoBox();
