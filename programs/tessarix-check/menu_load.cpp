// The same steps, in the same order, as the menu's start-up around loading the
// catalogue. The loader prepares itself; it needs a zero-filled catalogue and log, which
// make_unique's value-initialisation gives.
#include "programs/tessarix-check/menu_load.h"

#include "catalog/ini_load.h"

void loadAsTheMenuDoes(MenuLoad& load) {
    Catalog& catalog = load.catalog;

    load.loaded = loadCatalog(catalog, load.log);
    if (load.loaded) findDuplicateNames(catalog);
    finishLog(load.log);
    if (load.loaded && load.log.iniStatus == Clean && catalog.duplicateNames)
        load.log.iniStatus = CleanWithDuplicates;

    load.titleCount = 0;
    load.groupCount = 0;
    for (uint16_t e = 1; e <= catalog.entryCount; ++e) {
        if (isTitle(catalog.entries[e]))
            ++load.titleCount;
        else
            ++load.groupCount;
    }
}
