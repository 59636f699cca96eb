// Where the section parser stands between two lines. It exists only while one parse runs,
// so the catalogue holds nothing but what was loaded.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "diag/diag_log.h"

enum ParserState : uint8_t {
    InSection = 0,           // after a title header: command lines extend its body
    Discarding = 1,          // command lines are passed over silently
    BeforeFirstSection = 2,  // no header read yet
    AfterGroupEnd = 3,       // after "[-]"
    UnderGroupHeader = 4,    // after a group header, before the next header
};

struct SectionCursor {
    Catalog& catalog;        // being filled
    DiagLog& log;            // its lineNumber is the line being parsed
    uint16_t nextLineStart;  // start of the line after the current one: a new entry's body
    EntryNumber openGroup;   // group whose header was read last and not yet closed
    ParserState parserState;
};
