// Loading TESSARIX.INI: read it into the INI buffer, check it as a whole, then parse it.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "diag/diag_log.h"

enum CensusFlags : uint8_t {
    HasNul = 1,
    NotCrlf = 2,
    NoFinalNewline = 4,
    NotUtf8 = 8,
};

struct TextCensus {
    uint16_t lines;   // LF, CR LF and a lone CR end one each; a last line without one counts
    uint8_t flags;    // CensusFlags
};

// Fills a zero-filled catalogue from TESSARIX.INI and reports its problems to `log`, which
// is then still open for finishLog. False only when the INI cannot be opened or reading
// it fails.
bool loadCatalog(Catalog& catalog, DiagLog& log);
// What every start does with the catalogue: loadCatalog, then the duplicate names and the
// title count, the log closed (or deleted) and the INI status decided, duplicates
// included. False when the INI could not be opened or read; the log is closed then too.
bool loadJudgedCatalog(Catalog& catalog, DiagLog& log);
// The census of the text [0, end) in one pass.
TextCensus takeCensus(const uint8_t* text, uint16_t end);
