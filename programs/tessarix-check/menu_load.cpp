// The menu's own loading step. The loader prepares itself; it needs a zero-filled
// catalogue and log, which make_unique's value-initialisation gives.
#include "programs/tessarix-check/menu_load.h"

#include "catalog/ini_load.h"

void loadAsTheMenuDoes(MenuLoad& load) {
    const Catalog& catalog = load.catalog;
    load.loaded = loadJudgedCatalog(load.catalog, load.log);
    load.titleCount = catalog.titleCount;
    load.groupCount = uint8_t(catalog.entryCount - catalog.titleCount);
}
