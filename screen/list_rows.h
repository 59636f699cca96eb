// One row of the list window.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/status_message.h"

// List row `row` (0..16, screen row 3 + row): the entry at topRow + row, or while
// `status` is pending, the message in place of the cursor row.
void drawRow(const Catalog& catalog, const Browser& browser, StatusMessage status, uint8_t row);
// The entry's name in exactly `width` cells at the pen, in the pen's attribute.
void drawNameField(const Catalog& catalog, const CatalogEntry& entry, uint8_t width);
