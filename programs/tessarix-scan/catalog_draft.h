// The drafted catalogue: one section per game folder, within what the menu can hold.
#pragma once
#include <stddef.h>

#include <string>
#include <vector>

#include "programs/tessarix-scan/game_folders.h"

// Where the games folder is on the DOS side: "C:\" unless --dos-path says otherwise.
struct DosPlace {
    char drive = 0;                   // 0: no drive line, the titles run on the menu's drive
    std::vector<std::string> folder;  // the games folder's path on that drive, in capitals
};

// What the catalogue already holds when sections are appended to it.
struct DraftStart {
    bool newFile = true;  // a new file begins with the draft's comment lines
    size_t entries = 0;
    size_t bytes = 0;
    size_t nameBytes = 0;
};

struct Draft {
    std::string text;  // UTF-8 with CR LF: the new file, or what to append
    size_t sections = 0;
    std::vector<LeftOut> leftOut;  // game folders without a section, and why
    std::vector<LeftOut> toCheck;  // sections the user has to finish by hand
};

Draft draftCatalog(const std::vector<GameFolder>& games, const DosPlace& place, const DraftStart& start);

// The DOS path of a game folder, "\GAMES\SIERRA\KQ5".
std::string dosPathOf(const DosPlace& place, const GameFolder& game);
