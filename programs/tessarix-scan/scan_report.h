// What the scan says about a draft: the folders left out and the sections to finish by
// hand, one line each, as tessarix-scan writes them on standard error.
#pragma once
#include <string>

#include "programs/tessarix-scan/catalog_draft.h"
#include "programs/tessarix-scan/game_folders.h"

// "tessarix-scan: left out DOS: a DOS or Windows system folder (--all takes it in)\n"...:
// the scan's folders left out, then the draft's, then those to check, each with "\n".
std::string scanReport(const FolderScan& scan, const Draft& draft);
