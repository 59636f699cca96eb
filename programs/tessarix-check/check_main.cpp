// tessarix-check [--drive C=FOLDER]... [FILE]: loads a catalogue exactly as the menu does
// and prints what the menu would write to TESSARIX.LOG, the duplicate names with each of
// their lines, and with --drive every folder, program and batch file the titles' command
// lines name that is not there, all in the FILE:LINE: form that editors jump to, then a
// summary. Writes no file.
#include <stdio.h>
#include <string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "programs/tessarix-check/drive_check.h"
#include "programs/tessarix-check/duplicate_lines.h"
#include "programs/tessarix-check/log_lines.h"
#include "programs/tool-common/menu_load.h"

namespace {

// These numbers are the tool's interface to scripts and are spelled out in kUsageText, so a value
// changed here has to change there too.
constexpr int kGreen = 0;
constexpr int kProblems = 1;
constexpr int kDuplicatesOnly = 2;
constexpr int kUsage = 3;
constexpr int kUnreadable = 4;

constexpr char kUsageText[] =
    "usage: tessarix-check [--drive LETTER=FOLDER]... [FILE]\n"
    "Checks a Tessarix catalogue as the menu reads it; FILE defaults to TESSARIX.INI,\n"
    "'-' reads standard input.\n"
    "  --drive C=FOLDER  FOLDER stands for drive C: check that the folders, programs\n"
    "                    and batch files the titles start exist there (may be repeated)\n"
    "  --help            show this help\n"
    "  --version         show the version\n"
    "Exit codes: 0 no problems, 1 problems, 2 only duplicate names,\n"
    "            3 wrong usage, 4 FILE cannot be read.\n";

// Returns kUsage so that a caller can report and leave in one return statement.
int usageError(const char* what) {
    fprintf(stderr, "tessarix-check: %s\n%s", what, kUsageText);
    return kUsage;
}

// Only 1 takes the singular, so an empty catalogue reads "0 titles".
std::string counted(unsigned n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "C=FOLDER": a drive letter, "=", a folder.
bool addDrive(Drives& drives, const char* text) {
    // The tests run from left to right and stop at the first failure, so an empty or one-letter
    // text is not read past its NUL.
    const char letter = text[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || text[1] != '=' ||
        text[2] == '\0')
        return false;
    // Clearing bit 0x20 turns a small ASCII letter into its capital: 'c' (0x63) becomes 'C'
    // (0x43). A letter given twice keeps the last folder.
    drives.folders[char(letter & ~0x20)] = text + 2;
    return true;
}

struct Printed {
    uint32_t line;
    std::string message;
};

}  // namespace

int main(int argc, char** argv) {
    Drives drives;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (strcmp(arg, "--help") == 0) {
            fputs(kUsageText, stdout);
            // Output is buffered, so a full disk or closed pipe may show only at the flush.
            return fflush(stdout) == 0 && !ferror(stdout) ? kGreen : kProblems;
        }
        if (strcmp(arg, "--version") == 0) {
            printf("tessarix-check %s\n", TESSARIX_VERSION);
            return kGreen;
        }
        if (strcmp(arg, "--drive") == 0 || strncmp(arg, "--drive=", 8) == 0) {
            // The test above lets through only "--drive" and "--drive=...", so arg[7] is either
            // the NUL or "=". "--drive=C=dos" yields "C=dos"; the separate form takes the next
            // argument and moves i past it, and nullptr means there was none.
            const char* value = arg[7] == '=' ? arg + 8 : (i + 1 < argc ? argv[++i] : nullptr);
            if (value == nullptr) return usageError("--drive needs LETTER=FOLDER");
            if (!addDrive(drives, value)) return usageError((std::string("not a drive: ") + value).c_str());
        } else if (arg[0] == '-' && arg[1] != '\0') {
            // A lone "-" does not end up here, since its second character is the NUL; it goes on
            // to become the path.
            return usageError((std::string("unknown option ") + arg).c_str());
        } else if (path != nullptr) {
            return usageError("only one FILE");
        } else {
            path = arg;
        }
    }
    if (path == nullptr) path = "TESSARIX.INI";
    const std::string label = strcmp(path, "-") == 0 ? "<stdin>" : path;

    std::string bytes, why;
    uint64_t size = 0;
    bool readFailed = false;
    // A false result ends the run, while a failure flagged in readFailed is passed on to the
    // loading, which decides what becomes of the catalogue.
    if (!readCatalogueFile(path, bytes, size, readFailed, why)) {
        fprintf(stderr, "tessarix-check: cannot open %s: %s\n", label.c_str(), why.c_str());
        return kUnreadable;
    }
    auto load = std::make_unique<MenuLoad>();
    loadAsTheMenuDoes(*load, bytes, size, readFailed);
    if (!load->loaded) {
        fprintf(stderr, "tessarix-check: cannot read %s\n", label.c_str());
        return kUnreadable;
    }
    const LineNumbers lines(load->catalog);

    // The log's lines first, as the menu writes them; a problem of the whole file goes
    // under line 1 so that editors still jump to the file.
    std::vector<Printed> printed;
    for (const LogLine& line : logLines(loaderLog())) printed.push_back({line.lineNumber, line.message});
    // An empty menu counts as a problem, so the exit code is 1 even when the log holds no line.
    if (load->titleCount == 0) printed.push_back({0, "no titles, the menu would not start"});
    // Has to run before checkDrives, which starts each title from the menu drive and folder set
    // here.
    placeMenu(drives, path);
    if (!drives.folders.empty())
        for (const DriveProblem& problem : checkDrives(load->catalog, lines, drives))
            printed.push_back({problem.lineNumber, problem.message});
    // Counted before the duplicates are appended, because they have an exit code of their own and
    // must not raise the number of problems in the summary.
    const unsigned problems = unsigned(printed.size());
    for (const DuplicateLine& duplicate : duplicateLines(load->catalog, lines))
        printed.push_back({duplicate.lineNumber, duplicate.message});

    for (const Printed& line : printed)
        printf("%s:%u: %s\n", label.c_str(), line.line == 0 ? 1u : line.line, line.message.c_str());
    const bool duplicates = load->catalog.duplicateNames;
    printf("%s, %s, %s, %s, %s\n", counted(load->titleCount, "title", "titles").c_str(),
           counted(load->groupCount, "group", "groups").c_str(),
           counted(load->catalog.genreCount, "genre", "genres").c_str(),
           counted(problems, "problem", "problems").c_str(),
           duplicates ? "duplicate names" : "no duplicate names");
    // Checked before the exit code is chosen: a report that was cut short must not end with 0.
    if (fflush(stdout) != 0 || ferror(stdout)) {
        fprintf(stderr, "tessarix-check: cannot write to standard output\n");
        return kProblems;
    }
    // Problems outrank duplicates: a catalogue with two equal names and one missing folder gives
    // 1, not 2. The count is tested as well as iniStatus because drive problems are found here and
    // not by the loader.
    if (problems != 0 || load->log.iniStatus == Problems) return kProblems;
    return load->log.iniStatus == CleanWithDuplicates ? kDuplicatesOnly : kGreen;
}
