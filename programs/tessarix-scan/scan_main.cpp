// tessarix-scan [OPTIONS] FOLDER [OUTFILE]: drafts a TESSARIX.INI from a folder of DOS
// games, one section per game folder, on standard output or into OUTFILE; with --update
// it appends the games an existing catalogue lacks. What does not go into the draft, and
// what needs a hand, is said on standard error.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <string>
#include <vector>

#include "programs/tessarix-scan/catalog_draft.h"
#include "programs/tessarix-scan/catalog_update.h"
#include "programs/tessarix-scan/dos_path.h"
#include "programs/tessarix-scan/game_folders.h"
#include "programs/tessarix-scan/listing_walk.h"
#include "programs/tessarix-scan/safe_write.h"
#include "programs/tessarix-scan/scan_report.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr char kUsageText[] =
    "usage: tessarix-scan [OPTIONS] FOLDER [OUTFILE]\n"
    "Drafts a Tessarix catalogue from FOLDER, one title per game folder, on standard\n"
    "output or into OUTFILE.\n"
    "  --update INI       add only the games INI has no title for; every line of INI stays\n"
    "  --force            replace an existing OUTFILE (the old one is kept as OUTFILE.BAK)\n"
    "  --dos-path D:\\DIR  where FOLDER is on the DOS side (default: the root of the drive)\n"
    "  --rename           give folders DOS cannot reach the proposed DOS names\n"
    "  --all              take in system, utility and driver folders too\n"
    "  --help             show this help\n"
    "  --version          show the version\n"
    "Exit codes: 0 done, 1 failed (nothing was written), 2 wrong usage.\n";

// Prints the reason with the usage text and hands back the exit code, so that main can report and
// leave in one return.
int usageError(const std::string& what) {
    fprintf(stderr, "tessarix-scan: %s\n%s", what.c_str(), kUsageText);
    return kUsage;
}

// What the command line asked for. The pointers lead into argv, so nothing here is copied or
// freed; a null one means that the option was not given.
struct Options {
    std::vector<const char*> paths;
    const char* update = nullptr;
    const char* dosPath = nullptr;
    bool force = false;
    bool rename = false;
    bool all = false;
};

bool exists(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return bool(file);
}

// The renames of --rename, a round per level: a folder inside a renamed one is looked at
// only once its parent has a DOS name.
bool renameAll(const char* root, FolderListing& listing, const ScanRules& rules) {
    // Each round scans anew, because renameFolder changes the listing and the next proposals must
    // rest on the new names. The loop ends when a scan proposes no renames, and after
    // kListingDepth rounds at the latest.
    bool allDone = true;
    for (int round = 0; round < kListingDepth; ++round) {
        const FolderScan scan = findGames(listing, rules);
        if (scan.renames.empty()) break;
        // The round's whole plan is printed before its first rename, so the user has it in view if
        // one of them fails.
        for (const Rename& rename : scan.renames)
            fprintf(stderr, "tessarix-scan: renaming %s to %s\n",
                    shownPath(rename.parent, rename.from).c_str(), rename.to.c_str());
        for (const Rename& rename : scan.renames) {
            std::string error;
            if (!renameFolder(root, listing, rename, error)) {
                fprintf(stderr, "tessarix-scan: cannot rename %s: %s\n",
                        shownPath(rename.parent, rename.from).c_str(), error.c_str());
                // No break here: the round's other renames are still tried, and only the next
                // round is dropped.
                allDone = false;
            }
        }
        if (!allDone) break;
    }
    return allDone;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Takes the word after the option and moves i past it, so the loop does not read it again
        // as a path: in "--update MENU.INI GAMES" i goes from 1 to 2 and the next turn sees GAMES.
        // Null when the option is the last word.
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (strcmp(arg, "--help") == 0) {
            // Flushed before leaving, because the text may still sit in the buffer and a failed
            // write has to show in the exit code.
            fputs(kUsageText, stdout);
            return fflush(stdout) == 0 ? kDone : kFailed;
        } else if (strcmp(arg, "--version") == 0) {
            printf("tessarix-scan %s\n", TESSARIX_VERSION);
            return kDone;
        } else if (strcmp(arg, "--force") == 0) {
            options.force = true;
        } else if (strcmp(arg, "--rename") == 0) {
            options.rename = true;
        } else if (strcmp(arg, "--all") == 0) {
            options.all = true;
        } else if (strcmp(arg, "--update") == 0) {
            if ((options.update = value()) == nullptr)
                return usageError("--update needs the catalogue to update");
        } else if (strcmp(arg, "--dos-path") == 0) {
            if ((options.dosPath = value()) == nullptr)
                return usageError("--dos-path needs a DOS path like D:\\GAMES");
        } else if (arg[0] == '-' && arg[1] != '\0') {
            // A lone "-" does not get here; it counts as a path.
            return usageError(std::string("unknown option ") + arg);
        } else {
            options.paths.push_back(arg);
        }
    }
    if (options.paths.empty()) return usageError("FOLDER is missing");
    if (options.paths.size() > 2) return usageError("too many arguments");
    if (options.update && (options.paths.size() == 2 || options.force))
        return usageError("--update writes into its own file; no OUTFILE, no --force");
    // Stays as constructed without --dos-path. The same place goes to the comparison with the
    // existing catalogue and to the draft, so both speak of the same DOS folders.
    DosPlace place;
    if (options.dosPath && !readDosPath(options.dosPath, place))
        return usageError(std::string("not a DOS path of 8.3 names: ") + options.dosPath);
    // The file to write in the end: with --update the catalogue itself, else the second path. Null
    // means standard output.
    const char* outfile = options.update              ? options.update
                          : options.paths.size() == 2 ? options.paths[1]
                                                      : nullptr;
    // Checked before the scan and the renames, so that a refused run has changed no folder.
    if (outfile && !options.update && !options.force && exists(outfile)) {
        fprintf(stderr,
                "tessarix-scan: %s exists; --force replaces it (keeping %s.BAK), --update adds to it\n",
                outfile, outfile);
        return kFailed;
    }

    // The old catalogue is also read ahead of any rename. Its bytes are kept to the end, since the
    // updated file is built from them.
    ExistingCatalogue existing;
    std::string oldBytes;
    if (options.update) {
        std::string why;
        // When readWhole fails, the second call is not made and `why` stays empty; the message
        // then leaves out the colon and the reason.
        if (!readWhole(options.update, oldBytes) || !readExistingCatalogue(oldBytes, existing, why)) {
            fprintf(stderr, "tessarix-scan: cannot read %s%s%s\n", options.update, why.empty() ? "" : ": ",
                    why.c_str());
            return kFailed;
        }
    }

    const char* root = options.paths[0];
    FolderListing listing;
    std::string error;
    if (!readListing(root, listing, error)) {
        fprintf(stderr, "tessarix-scan: cannot read %s: %s\n", root, error.c_str());
        return kFailed;
    }
    ScanRules rules;
    rules.includeNonGames = options.all;
    // A rename that fails stops the run: the user sees the plan and the failure, and no
    // catalogue is written for a drive that is half renamed.
    if (options.rename && !renameAll(root, listing, rules)) return kFailed;
    // Scanned again even after renameAll, because the listing now holds the new names. Without
    // --rename this is the only scan, and its proposed renames are not carried out.
    const FolderScan scan = findGames(listing, rules);

    // A copy, because --update narrows the list while the report below still needs the full scan.
    std::vector<GameFolder> games = scan.games;
    if (options.update) {
        games = uncoveredGames(scan.games, place, existing.covered);
        for (const CoveredFolder& gone : goneFolders(listing, place, existing.covered))
            fprintf(stderr, "tessarix-scan: %s:%u: the folder %s is no longer in %s (the section stays)\n",
                    options.update, gone.lineNumber, dosFolderText(gone.folder).c_str(), root);
    }
    // An update carries on from the start state read out of the existing catalogue; a new one
    // begins with a default DraftStart.
    const Draft draft = draftCatalog(games, place, options.update ? existing.start : DraftStart{});
    // Goes to standard error, so that standard output holds nothing but the draft, and comes
    // before the write, so that it is seen even if that fails.
    fputs(scanReport(scan, draft).c_str(), stderr);

    // With nothing to add, the run ends before replaceFile: rewriting the same catalogue would
    // only replace an earlier .BAK. This counts as done, even when some games were left out.
    // Without --update an empty draft is still written.
    if (options.update && draft.sections == 0) {
        if (draft.leftOut.empty())
            fprintf(stderr, "tessarix-scan: %s has every game already; left as it is\n", options.update);
        else fprintf(stderr, "tessarix-scan: nothing could be added to %s; left as it is\n", options.update);
        return kDone;
    }
    if (outfile == nullptr) {
        if (!writeStandardOutput(draft.text)) {
            fprintf(stderr, "tessarix-scan: cannot write to standard output: %s\n", strerror(errno));
            return kFailed;
        }
        return kDone;
    }
    // The update is the kept part of the old bytes, a line end if that part lacks one, and the
    // draft. With keptBytes at 100 and no line end there, the draft starts at offset 102; without
    // the added "\r\n" its first line would run on from the last old one.
    const std::string text = options.update ? oldBytes.substr(0, existing.keptBytes) +
                                                  (existing.endsWithLineEnd ? "" : "\r\n") + draft.text
                                            : draft.text;
    const bool replacing = exists(outfile);
    // The backup is always asked for; replaceFile skips it when there is no file at the path yet.
    if (!replaceFile(outfile, text, true, error)) {
        fprintf(stderr, "tessarix-scan: cannot write %s: %s; %s\n", outfile, error.c_str(),
                replacing ? "the old file is as it was" : "no file was made");
        return kFailed;
    }
    if (options.update)
        fprintf(stderr, "tessarix-scan: %zu sections added to %s (the old file is %s.BAK)\n", draft.sections,
                outfile, outfile);
    return kDone;
}
