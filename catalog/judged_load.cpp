// The catalogue as every start takes it: loaded, then judged. Apart from the loader, so
// that the load stays one call that a host benchmark can wrap.
#include "catalog/ini_load.h"

namespace {

// titleCount and allTitlesHaveGenre, which the list and the key bar read.
void countTitles(Catalog& catalog) {
    catalog.allTitlesHaveGenre = true;
    for (uint16_t e = 1; e <= catalog.entryCount; ++e) {
        const CatalogEntry& entry = catalog.entries[e];
        if (!isTitle(entry)) continue;
        ++catalog.titleCount;
        if (entry.genreNumber == 0) catalog.allTitlesHaveGenre = false;
    }
}

}  // namespace

bool loadJudgedCatalog(Catalog& catalog, DiagLog& log) {
    const bool loaded = loadCatalog(catalog, log);
    if (loaded) {
        findDuplicateNames(catalog);
        countTitles(catalog);
    }
    finishLog(log);
    if (loaded && log.iniStatus == Clean && catalog.duplicateNames) log.iniStatus = CleanWithDuplicates;
    return loaded;
}
