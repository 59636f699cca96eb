// --update: what an existing catalogue already starts, read with the menu's own loader,
// so that only game folders no section changes into are appended.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "programs/tessarix-scan/catalog_draft.h"
#include "programs/tessarix-scan/folder_listing.h"
#include "programs/tool-common/batch_commands.h"

// A folder that a title's command lines change into.
struct CoveredFolder {
    char drive;  // 0: the menu's drive
    DosFolder folder;
    uint32_t lineNumber;  // of the cd line
};

struct ExistingCatalogue {
    DraftStart start;      // its counts, for the menu's limits
    size_t keptBytes = 0;  // the text before a trailing Ctrl-Z, after which the sections go
    bool endsWithLineEnd = true;
    std::vector<CoveredFolder> covered;
};

// False, with the reason, when the menu could not load `bytes` at all.
bool readExistingCatalogue(const std::string& bytes, ExistingCatalogue& existing, std::string& why);

// The games of `games` that no covered folder is.
std::vector<GameFolder> uncoveredGames(const std::vector<GameFolder>& games, const DosPlace& place,
                                       const std::vector<CoveredFolder>& covered);

// The covered folders inside the games folder that `root` does not hold any more.
std::vector<CoveredFolder> goneFolders(const FolderListing& root, const DosPlace& place,
                                       const std::vector<CoveredFolder>& covered);
