// Questions about the catalogue as a whole, asked once it is loaded.
#include "catalog/catalog.h"

bool sameBytes(const uint8_t* a, const uint8_t* b, uint8_t length) {
    for (; length != 0; --length)
        if (*a++ != *b++) return false;
    return true;
}

namespace {

// Equal names give equal digests, and most different names different ones, so that few
// pairs of the up to 8128 are ever looked at.
uint8_t nameDigest(const Catalog& catalog, const CatalogEntry& entry) {
    uint8_t digest = entry.kind == Group;  // titles and groups are never compared
    const uint8_t* name = catalog.nameStore + entry.nameOffset;
    for (uint8_t n = entry.nameLength; n != 0; --n) digest = uint8_t(digest * 31 + *name++);
    return digest;
}

}  // namespace

void findDuplicateNames(Catalog& catalog) {
    // Entries chained by digest: a name meets only the earlier names of its own digest.
    EntryNumber firstWithDigest[256] = {};
    EntryNumber nextWithDigest[kMaxEntries + 1];
    for (uint8_t e = 1; e <= catalog.entryCount; ++e) {
        const CatalogEntry& a = catalog.entries[e];
        const uint8_t digest = nameDigest(catalog, a);
        for (EntryNumber j = firstWithDigest[digest]; j != 0; j = nextWithDigest[j]) {
            const CatalogEntry& b = catalog.entries[j];
            // Titles are compared with titles, grouped or not; groups only with groups.
            if ((a.kind == Group) != (b.kind == Group) || a.nameLength != b.nameLength) continue;
            if (sameBytes(catalog.nameStore + a.nameOffset, catalog.nameStore + b.nameOffset, a.nameLength)) {
                catalog.duplicateNames = true;
                return;
            }
        }
        nextWithDigest[e] = firstWithDigest[digest];
        firstWithDigest[digest] = e;
    }
}
