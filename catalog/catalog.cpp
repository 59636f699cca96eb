// Questions about the catalogue as a whole, asked once it is loaded.
#include "catalog/catalog.h"

void findDuplicateNames(Catalog& catalog) {
    for (uint16_t i = 1; i <= catalog.entryCount; ++i) {
        const CatalogEntry& a = catalog.entries[i];
        for (uint16_t j = i + 1; j <= catalog.entryCount; ++j) {
            const CatalogEntry& b = catalog.entries[j];
            // Titles are compared with titles, grouped or not; groups only with groups.
            if ((a.kind == Group) != (b.kind == Group)) continue;
            if (a.nameLength != b.nameLength) continue;
            uint8_t k = 0;
            while (k < a.nameLength &&
                   catalog.nameStore[a.nameOffset + k] == catalog.nameStore[b.nameOffset + k])
                ++k;
            if (k == a.nameLength) {
                catalog.duplicateNames = true;
                return;
            }
        }
    }
}
