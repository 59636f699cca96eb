// The drafted catalogue: one section per game folder, within what the menu can hold.
#pragma once
#include <string>
#include <vector>

#include "programs/tessarix-scan/game_folders.h"

struct Draft {
    std::string text;                 // UTF-8 with CR LF, ready to be TESSARIX.INI
    std::vector<LeftOut> leftOut;     // folders without a section, and why
    std::vector<LeftOut> toCheck;     // sections the user has to finish by hand
};

Draft draftCatalog(const std::vector<GameFolder>& folders);
