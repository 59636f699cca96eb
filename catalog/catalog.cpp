#include "catalog/catalog.h"

void initEntry(Catalog& catalog, uint16_t nameOffset, uint8_t nameLength) {
    CatalogEntry& entry = catalog.entries[catalog.entryCount];
    entry.nameOffset = nameOffset;
    entry.nameLength = nameLength;
    entry.bodyStart = catalog.nextLineStart;
    entry.bodyLength = 0;
    entry.kind = Title;
    entry.groupNumber = 0;
    entry.genreNumber = 0;
}
