// The section parser's header steps, shared by its source files.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "catalog/ini_lines.h"
#include "diag/diag_log.h"

// Reads a trimmed line that begins with "[". False when the entry table is full and the
// parse has to end.
bool readHeaderLine(Catalog& catalog, DiagLog& log, TextRange trimmed);

// Fill the entry just counted from the header content [start, end), the bytes between the
// opening "[" (or "[+") and the closing "]".
void readTitleHeader(Catalog& catalog, DiagLog& log, uint16_t start, uint16_t end, uint8_t marks);
void readGroupHeader(Catalog& catalog, DiagLog& log, uint16_t start, uint16_t end, uint8_t marks);
