// The section parser's header steps, shared by its source files.
#pragma once
#include <stdint.h>

#include "catalog/ini_lines.h"
#include "catalog/section_cursor.h"

// Reads a trimmed line that begins with "[". False when the entry table is full and the
// parse has to end.
bool readHeaderLine(SectionCursor& cursor, TextRange trimmed);

// Fill the entry just counted from the header content [start, end), the bytes between the
// opening "[" (or "[+") and the closing "]".
void readTitleHeader(SectionCursor& cursor, uint16_t start, uint16_t end, uint8_t marks);
void readGroupHeader(SectionCursor& cursor, uint16_t start, uint16_t end, uint8_t marks);

// Fills entry `entryCount` (just counted) with the given display name and a body that
// starts after the current header line; kind Title, no group, no genre.
CatalogEntry& initEntry(SectionCursor& cursor, uint16_t nameOffset, uint8_t nameLength);
