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

// Stores the name [start, end) of a header without its trailing blanks and fills entry
// `entryCount` (just counted) with it and a body that starts after the current header
// line; kind Title, no group, no genre.
CatalogEntry& initEntry(SectionCursor& cursor, uint16_t start, uint16_t end);

// True when the name or genre text [start, end) holds more than blanks; otherwise says
// that it is empty or blank.
bool reportEmptyOrBlank(DiagLog& log, const uint8_t* text, uint16_t start, uint16_t end);
