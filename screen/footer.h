// The main frame's bottom border with its two labels.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"

// Row 20: the bottom border with the genre label and the title count.
void drawFooter(const Catalog& catalog, const Browser& browser);
// "[text]" on row 20 from column `start`; a text over 43 bytes shows 40 and "...".
void drawLabel(uint8_t start, const uint8_t* text, uint8_t length);
