// Loading TESSARIX.INI: read it into the INI buffer, check it as a whole, then parse it.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "diag/diag_log.h"

enum LineCensus : uint8_t {
    HasNul = 1,
    NotCrlf = 2,
    NoFinalNewline = 4,
};

// Fills a zero-filled catalogue from TESSARIX.INI and reports its problems to `log`, which
// is then still open for finishLog. False only when the INI cannot be opened or reading
// it fails.
bool loadCatalog(Catalog& catalog, DiagLog& log);
// Census of [0, textEnd): the LineCensus flags; sets the log's lineNumberWidth.
uint8_t scanLineEnds(const Catalog& catalog, DiagLog& log);
// Reports at most one diagnostic when [0, textEnd) is not well-formed UTF-8.
void checkUtf8(const Catalog& catalog, DiagLog& log);
