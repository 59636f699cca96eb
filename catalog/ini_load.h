// Loading TESSARIX.INI: read it into the INI buffer, check it as a whole, then parse it.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "diag/diag_log.h"

// Fills a zero-filled catalogue from TESSARIX.INI and reports its problems to `log`, which
// is then still open for finishLog. False only when the INI cannot be opened or reading
// it fails.
bool loadCatalog(Catalog& catalog, DiagLog& log);
// What every start does with the catalogue: loadCatalog, then the duplicate names and the
// title count, the log closed (or deleted) and the INI status decided, duplicates
// included. False when the INI could not be opened or read; the log is closed then too.
bool loadJudgedCatalog(Catalog& catalog, DiagLog& log);
