// The 17 list rows, the scroll bar and the footer inside the main frame.
#pragma once
#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/list_view.h"

// Redraws the rows that changed since the last call, then the scroll bar and footer.
void drawList(const Catalog& catalog, const Browser& browser, ListView& view);
