// The diagnostic log TESSARIX.LOG: every problem found while loading the INI, one line
// each under the INI line it concerns, and the INI status shown on the main frame.
#pragma once
#include <stdint.h>

#include "common/counted_string.h"
#include "platform/platform.h"

enum IniStatus : uint8_t {
    Problems = 0,  // something was reported while loading
    Clean = 1,
    CleanWithDuplicates = 2,  // nothing reported, but two names are the same
};

inline constexpr uint8_t kDedupeCapacity = 32;

// The list last, so that the counters sit at one-byte displacements in the real-mode code.
struct DiagLog {
    // The label of the next report: the INI line it concerns and how wide labels are.
    uint16_t lineNumber;      // from 1; 0 for a problem of the whole file
    uint8_t lineNumberWidth;  // decimal digits of the INI's line count
    uint16_t dedupeLine;      // the line whose messages dedupeList holds
    uint8_t dedupeCount;
    uint16_t diagnosticCount;  // let through by the dedupe step
    FileHandle logHandle;      // valid while logOpen
    bool logOpen;
    bool logDisabled;  // creating or writing failed; stays set
    IniStatus iniStatus;
    CountedString dedupeList[kDedupeCapacity];
};

// Reports `message` (UTF-8) under lineNumber, once per message and line.
void logDiagnostic(DiagLog& log, CountedString message);
// Reports messages[bit] for every bit set in `flags`, lowest bit first.
void logFlagMessages(DiagLog& log, uint8_t flags, const CountedString* messages);
// Closes the log, or deletes it when nothing was reported (then the status is Clean).
void finishLog(DiagLog& log);
