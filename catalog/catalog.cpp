// Questions about the catalogue as a whole, asked once it is loaded.
#include "catalog/catalog.h"

bool sameBytes(const uint8_t* a, const uint8_t* b, uint8_t length) {
    for (; length != 0; --length)
        if (*a++ != *b++) return false;
    return true;
}

void findDuplicateNames(Catalog& catalog) {
    const CatalogEntry* const end = catalog.entries + catalog.entryCount + 1;
    for (const CatalogEntry* a = catalog.entries + 1; a < end; ++a) {
        for (const CatalogEntry* b = a + 1; b < end; ++b) {
            // Titles are compared with titles, grouped or not; groups only with groups.
            if ((a->kind == Group) != (b->kind == Group) || a->nameLength != b->nameLength) continue;
            if (sameBytes(catalog.nameStore + a->nameOffset, catalog.nameStore + b->nameOffset, a->nameLength)) {
                catalog.duplicateNames = true;
                return;
            }
        }
    }
}
