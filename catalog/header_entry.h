// What the title and group steps share: the check of a name or genre text for being empty
// or blank, and the new entry filled with its stored name.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "catalog/section_cursor.h"
#include "diag/diag_log.h"

// Stores the name [start, end) of a header without its trailing blanks and fills entry
// `entryCount` (just counted) with it and a body that starts after the current header
// line; kind Title, no group, no genre.
CatalogEntry& initEntry(SectionCursor& cursor, uint16_t start, uint16_t end);

// True when the name or genre text [start, end) holds more than blanks; otherwise says
// that it is empty or blank.
bool reportEmptyOrBlank(DiagLog& log, const uint8_t* text, uint16_t start, uint16_t end);
