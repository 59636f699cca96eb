#include "programs/tessarix-scan/catalog_update.h"

#include <memory>

#include "programs/tool-common/dos_names.h"
#include "programs/tool-common/menu_load.h"

namespace {

// Whether `folder` on `drive` is the games folder's `place` or below it; `below` gets
// the rest of its path.
bool inPlace(char drive, const DosFolder& folder, const DosPlace& place, DosFolder& below) {
    if (drive != 0 && place.drive != 0 && drive != place.drive) return false;
    if (folder.size() < place.folder.size()) return false;
    for (size_t i = 0; i < place.folder.size(); ++i)
        if (folder[i] != place.folder[i]) return false;
    below.assign(folder.begin() + long(place.folder.size()), folder.end());
    return true;
}

}  // namespace

bool readExistingCatalogue(const std::string& bytes, ExistingCatalogue& existing, std::string& why) {
    auto load = std::make_unique<MenuLoad>();
    loadAsTheMenuDoes(*load, bytes, bytes.size(), false);
    if (!load->loaded) {
        why = "the menu could not read it";
        return false;
    }
    const Catalog& catalog = load->catalog;
    // An old editor's Ctrl-Z at the end marks the end of the text for TYPE, EDIT and COPY:
    // the new sections go before it, as the menu, which drops it too, reads them.
    size_t kept = bytes.size();
    while (kept != 0 && bytes[kept - 1] == '\x1A') --kept;
    existing.keptBytes = kept;
    existing.endsWithLineEnd = kept == 0 || bytes[kept - 1] == '\n' || bytes[kept - 1] == '\r';
    existing.start.newFile = false;
    existing.start.entries = catalog.entryCount;
    existing.start.bytes = kept + (existing.endsWithLineEnd ? 0 : 2);
    existing.start.nameBytes = catalog.nameStoreFree;
    const LineNumbers lines(catalog);
    for (uint8_t number = 1; number <= catalog.entryCount; ++number) {
        if (!isTitle(catalog.entries[number])) continue;
        DosPosition position;  // each title starts in the menu's folder, not known here
        for (const CommandLineAt& command : commandLines(catalog, lines, number)) {
            const FollowedCommand followed = followCommand(position, readBatchCommand(command.text));
            if (followed.kind == CommandKind::ChangeDir && followed.folder)
                existing.covered.push_back({followed.drive, *followed.folder, command.lineNumber});
        }
    }
    return true;
}

std::vector<GameFolder> uncoveredGames(const std::vector<GameFolder>& games, const DosPlace& place,
                                       const std::vector<CoveredFolder>& covered) {
    std::vector<GameFolder> result;
    for (const GameFolder& game : games) {
        bool isCovered = false;
        for (const CoveredFolder& folder : covered) {
            DosFolder below;
            isCovered =
                isCovered || (inPlace(folder.drive, folder.folder, place, below) && below == game.path);
        }
        if (!isCovered) result.push_back(game);
    }
    return result;
}

std::vector<CoveredFolder> goneFolders(const FolderListing& root, const DosPlace& place,
                                       const std::vector<CoveredFolder>& covered) {
    std::vector<CoveredFolder> gone;
    for (const CoveredFolder& folder : covered) {
        DosFolder below;
        if (!inPlace(folder.drive, folder.folder, place, below) || below.empty()) continue;
        const FolderListing* at = &root;
        size_t depth = 0;
        for (const std::string& part : below) {
            const FolderListing* next = nullptr;
            for (const FolderListing& sub : at->folders)
                if (dosCapitals(sub.name) == part && whyNotDosName(sub.name).empty()) next = &sub;
            if (next == nullptr) break;
            at = next;
            ++depth;
        }
        // Below what the walk lists, nothing can be said.
        if (depth < below.size() && depth < size_t(kListingDepth)) gone.push_back(folder);
    }
    return gone;
}
