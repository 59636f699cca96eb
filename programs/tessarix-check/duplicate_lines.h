// Duplicate names as the menu finds them (two titles, or two groups, with the same name),
// each occurrence with its own line, so that an editor can jump to every one.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "programs/tool-common/menu_load.h"

struct DuplicateLine {
    uint32_t lineNumber;
    std::string message;  // names the other lines with that name
};

std::vector<DuplicateLine> duplicateLines(const Catalog& catalog, const LineNumbers& lines);
