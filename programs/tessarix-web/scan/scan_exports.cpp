// The scan module of the web page: tessarix-scan's draft of a games folder that the
// page listed, made by the tool's own draft logic. The page puts the listing and the
// --dos-path text into the input buffer, calls scan and reads the draft and the report,
// the lines the tool writes on standard error.
#include <stdint.h>

#include <string>

#include "programs/tessarix-scan/catalog_draft.h"
#include "programs/tessarix-scan/dos_path.h"
#include "programs/tessarix-scan/game_folders.h"
#include "programs/tessarix-scan/scan_report.h"
#include "programs/tessarix-web/scan/listing_bytes.h"

#define SCAN_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

enum ScanResult : uint32_t { kDrafted = 0, kNoDosPath = 1, kBadListing = 2 };

std::string input;
std::string draftText;
std::string reportText;
uint32_t sections = 0;

}  // namespace

// Room for `size` bytes of input; where they go.
SCAN_EXPORT("input") uint8_t* inputBuffer(uint32_t size) {
    input.assign(size, '\0');
    return reinterpret_cast<uint8_t*>(input.data());
}

// The input holds the listing (`listingSize` bytes) and then the --dos-path text (empty:
// the root of the menu's drive). `all` is --all. On kNoDosPath and kBadListing the report
// says why, and there is no draft.
SCAN_EXPORT("scan") uint32_t scan(uint32_t listingSize, uint32_t dosPathSize, uint32_t all) {
    draftText.clear();
    reportText.clear();
    sections = 0;
    if (uint64_t{listingSize} + dosPathSize > input.size()) return kBadListing;
    DosPlace place;
    const std::string dosPath = input.substr(listingSize, dosPathSize);
    if (!dosPath.empty() && !readDosPath(dosPath, place)) {
        reportText = "tessarix-scan: not a DOS path of 8.3 names: " + dosPath + "\n";
        return kNoDosPath;
    }
    FolderListing root;
    std::string why;
    if (!readListingBytes(reinterpret_cast<const uint8_t*>(input.data()), listingSize, root, why)) {
        reportText = "tessarix-scan: the page's listing is broken: " + why + "\n";
        return kBadListing;
    }
    ScanRules rules;
    rules.includeNonGames = all != 0;
    const FolderScan found = findGames(root, rules);
    const Draft draft = draftCatalog(found.games, place, DraftStart{});
    draftText = draft.text;
    reportText = scanReport(found, draft);
    sections = static_cast<uint32_t>(draft.sections);
    return kDrafted;
}

SCAN_EXPORT("draft") const char* draft() { return draftText.data(); }
SCAN_EXPORT("draftSize") uint32_t draftSize() { return static_cast<uint32_t>(draftText.size()); }
SCAN_EXPORT("report") const char* report() { return reportText.data(); }
SCAN_EXPORT("reportSize") uint32_t reportSize() { return static_cast<uint32_t>(reportText.size()); }
SCAN_EXPORT("sections") uint32_t draftSections() { return sections; }
// How deep the tool lists a games folder, for the page's listing.
SCAN_EXPORT("listingDepth") uint32_t listingDepth() { return kListingDepth; }
