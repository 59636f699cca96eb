// The section grammar: builds the entries from the loaded text [0, textEnd) and reports
// every deviation from the format under its line number, counting log.lineNumber up from
// where it stands. It cannot fail.
#pragma once
#include "catalog/catalog.h"
#include "diag/diag_log.h"

// `crlfOnly`: the census found no line end but CR LF, so a line ends at the CR before the
// next LF, which a byte search finds faster than the general line split.
void parseSections(Catalog& catalog, DiagLog& log, bool crlfOnly = false);
