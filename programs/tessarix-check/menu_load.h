// Loading the catalogue through the menu's own start-up steps, nothing more.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "diag/diag_log.h"

struct MenuLoad {
    Catalog catalog;
    DiagLog log;
    bool loaded;          // false: the INI could not be opened or read
    uint8_t titleCount;
    uint8_t groupCount;
};

// Runs the loader on TESSARIX.INI of the current platform, as the menu's start-up does,
// and fills in the counts and the INI status the menu would show.
void loadAsTheMenuDoes(MenuLoad& load);
