// The section parser's step for a header line: the marks after "]", the reasons to throw
// a line away, "[-]" and the entry limit, before the title or group step builds the entry.
#pragma once
#include "catalog/ini_lines.h"
#include "catalog/section_cursor.h"

// Reads a trimmed line that begins with "[". False when the entry table is full and the
// parse has to end.
bool readHeaderLine(SectionCursor& cursor, TextRange trimmed);
