// Enter on a title: its command lines become _RUN.BAT.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "common/status_message.h"

enum LaunchOutcome : uint8_t {
    LaunchNothing = 0,  // a group header, or a title without commands: nothing happens
    LaunchWritten = 1,  // the script is complete and closed; the program ends with ExitLaunch
    LaunchFailed = 2,   // no script is left; kLaunchFailedMessage goes to the cursor row
};

inline constexpr StatusLiteral kLaunchFailedMessage{StatusFailure, "_RUN.BAT konnte nicht erstellt werden!"};

LaunchOutcome writeLaunchScript(const Catalog& catalog, const CatalogEntry& entry);
