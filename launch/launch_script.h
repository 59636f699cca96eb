// Enter on a title: its command lines become _RUN.BAT and the program ends with ExitLaunch.
#pragma once
#include "catalog/catalog.h"
#include "common/exit_program.h"
#include "common/list_view.h"

// Returns when there is nothing to start or writing failed (then with a status message).
void writeLaunchScript(const Catalog& catalog, const CatalogEntry& entry,
                       const ConsoleState& console, ListView& view);
