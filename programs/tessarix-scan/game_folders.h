// Finding the game folders in a listing of a games folder: one game per folder, or games
// one level down in a publisher's or a collection's folder. Folders that hold no game, and
// folders whose names DOS cannot have, are left out with the reason.
#pragma once
#include <string>
#include <vector>

#include "programs/tessarix-scan/folder_listing.h"
#include "programs/tessarix-scan/start_program.h"

struct GameFolder {
    std::vector<std::string> path;  // DOS names from the games folder down: {"SIERRA", "KQ5"}
    std::string title;              // the readable name for the section
    StartChoice choice;             // never StartKind::None
};

struct LeftOut {
    std::string folder;  // as the PC names it, below the games folder: "SIERRA/KQ5"
    std::string why;
};

// A folder whose name DOS cannot have, and the DOS name proposed for it.
struct Rename {
    std::vector<std::string> parent;  // the PC names of the folders above it
    std::string from;
    std::string to;
};

struct FolderScan {
    std::vector<GameFolder> games;  // in the order of their names, case aside
    std::vector<LeftOut> leftOut;
    std::vector<LeftOut> toCheck;  // games found with something to look at
    std::vector<Rename> renames;   // the names --rename would give
};

struct ScanRules {
    bool includeNonGames = false;  // system, utility and driver folders count as games too
};

FolderScan findGames(const FolderListing& root, const ScanRules& rules);

// "A.EXE, B.EXE": names as messages list them.
std::string joinedNames(const std::vector<std::string>& names);

// "SIERRA/KQ5": how messages name a folder below the games folder.
std::string shownPath(const std::vector<std::string>& parent, const std::string& name);
