// The same steps, in the same order, as the menu's start-up around loading the
// catalogue; if start-up changes how it prepares the loader, this follows it.
#include "programs/tessarix-check/menu_load.h"

#include "catalog/ini_load.h"

void loadAsTheMenuDoes(MenuLoad& load) {
    Catalog& catalog = load.catalog;
    catalog.nameStoreFree = 0;
    load.log.logOpen = false;
    catalog.lineNumberWidth = 1;
    catalog.parserState = BeforeFirstSection;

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
