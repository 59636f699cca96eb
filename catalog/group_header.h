// Group headers: "[+" name "]".
#pragma once
#include <stdint.h>

#include "catalog/section_cursor.h"

// Fills the entry just counted from the header content [start, end), the bytes between the
// opening "[+" and the closing "]".
void readGroupHeader(SectionCursor& cursor, uint16_t start, uint16_t end, uint8_t marks);
