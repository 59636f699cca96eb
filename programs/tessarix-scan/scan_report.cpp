/*
 * Turns the results of the scan and the draft into one text and prints nothing itself; the text is
 * empty when no folder was left out or needs checking.
 */
#include "programs/tessarix-scan/scan_report.h"

#include <vector>

namespace {

void add(std::string& report, const char* what, const std::vector<LeftOut>& folders) {
    for (const LeftOut& folder : folders)
        report += std::string("tessarix-scan: ") + what + " " + folder.folder + ": " + folder.why + "\n";
}

}  // namespace

std::string scanReport(const FolderScan& scan, const Draft& draft) {
    std::string report;
    add(report, "left out", scan.leftOut);
    add(report, "left out", draft.leftOut);
    add(report, "to check", scan.toCheck);
    add(report, "to check", draft.toCheck);
    return report;
}
