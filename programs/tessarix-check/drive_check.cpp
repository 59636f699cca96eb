/*
 * Walks the command lines of each title over folders that stand for DOS drives and collects what
 * DOS would not find there. placeMenu comes first, as it settles the drive and folder from which
 * checkDrives starts. Each title then gets a fresh TitleCheck, which must be fed its commands in
 * order, because a change of drive or folder decides where the following names are looked up.
 * Paths are resolved one component at a time by comparing directory entries in capitals, so the
 * result does not hang on whether the PC's file system tells case apart.
 */
#include "programs/tessarix-check/drive_check.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "programs/tool-common/batch_commands.h"
#include "programs/tool-common/dos_names.h"

namespace fs = std::filesystem;

namespace {

// The entry of `folder` that DOS would find by `dosName`: one whose name is a DOS name
// and the same in capitals.
std::optional<fs::path> findEntry(const fs::path& folder, const std::string& dosName, bool wantFolder) {
    // With an error_code, a folder that cannot be opened gives an empty range instead of an
    // exception, so it counts as holding nothing.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (dosCapitals(name) != dosCapitals(dosName) || !whyNotDosName(name).empty()) continue;
        // An entry of the wrong kind does not end the search: where case matters, a file "GAMES"
        // and a folder "games" can lie side by side.
        if (entry.is_directory(error) == wantFolder) return entry.path();
    }
    return std::nullopt;
}

// Takes the path found for each part as the start for the next, so the result carries the PC's own
// spelling. An empty DosFolder is the drive's root and gives `root` back without a look at the
// disk.
std::optional<fs::path> findFolder(const std::string& root, const DosFolder& folder) {
    fs::path at(root);
    for (const std::string& part : folder) {
        const std::optional<fs::path> next = findEntry(at, part, true);
        if (!next) return std::nullopt;
        at = *next;
    }
    return at;
}

// The extensions DOS tries, in its order, for a program named without one.
constexpr const char* kProgramExtensions[] = {".COM", ".EXE", ".BAT"};
constexpr const char* kBatchExtensions[] = {".BAT"};

bool hasProgram(const fs::path& folder, const std::string& name, bool batchOnly) {
    if (name.find('.') != std::string::npos) return findEntry(folder, name, false).has_value();
    if (batchOnly) {
        for (const char* extension : kBatchExtensions)
            if (findEntry(folder, name + extension, false)) return true;
        return false;
    }
    for (const char* extension : kProgramExtensions)
        if (findEntry(folder, name + extension, false)) return true;
    return false;
}

std::string driveText(char drive, const DosFolder& folder) {
    return std::string(1, drive) + ":" + dosFolderText(folder);
}

// Why a path of the command line cannot name a DOS folder, or empty.
std::string whyNotDosPath(const DosFolder& folder) {
    // Stops at the first bad part, so a path gives at most one such message.
    for (const std::string& part : folder) {
        const std::string why = whyNotDosName(part);
        if (!why.empty()) return "\"" + part + "\" is no DOS name: " + why;
    }
    return {};
}

// The state of one title's run: position_ carries over from line to line. It keeps references to
// the drives and the problem list, so both must outlive it.
class TitleCheck {
public:
    TitleCheck(const Drives& drives, std::vector<DriveProblem>& problems)
        : drives_(drives), problems_(problems) {
        // When the menu's folder is not known, its drive gets no entry in position_.folders, which
        // keeps it apart from a drive known to be at its root (an empty list).
        position_.drive = drives.menuDrive;
        if (drives.menuFolderKnown) position_.folders[drives.menuDrive] = drives.menuFolder;
        // Other drives start at their root, as DOS leaves them when nothing changed them.
        for (const auto& [drive, folder] : drives.folders)
            if (drive != drives.menuDrive) position_.folders[drive] = {};
    }

    void line(const CommandLineAt& command) {
        // Set before anything else, because report() puts this number on each message.
        line_ = command.lineNumber;
        const std::string misread = whyMisread(command.text);
        if (!misread.empty()) report("COMMAND.COM would misread \"" + command.text + "\": " + misread);
        // Comes before all the returns below, so that a command which is not checked itself still
        // counts for the position of later lines. A misread line is followed too.
        const FollowedCommand followed = followCommand(position_, readBatchCommand(command.text));
        // A drive not given with --drive is not checked.
        const auto drive = drives_.folders.find(followed.drive);
        // Past this test both followed.folder and drive can be dereferenced.
        if (followed.kind == CommandKind::Other || followed.kind == CommandKind::DriveChange ||
            !followed.folder || drive == drives_.folders.end())
            return;
        const std::string where = driveText(followed.drive, *followed.folder);
        // Tested before the search, since findEntry passes over names that are not DOS names and
        // the user would only read that the folder is missing.
        const std::string badPath = whyNotDosPath(*followed.folder);
        if (!badPath.empty()) {
            report(badPath);
            return;
        }
        const std::optional<fs::path> folder = findFolder(drive->second, *followed.folder);
        if (!folder) {
            // Once per folder: the lines after a cd into it would only say it again.
            if (missing_.insert(where).second) report("folder " + where + " does not exist");
            return;
        }
        // A cd names no program; that its folder exists is all there is to check.
        if (followed.kind == CommandKind::ChangeDir) return;
        const bool batch = followed.kind == CommandKind::CallBatch;
        const std::string badName = whyNotDosName(followed.name);
        if (!badName.empty()) report("\"" + followed.name + "\" is no DOS name: " + badName);
        else if (!hasProgram(*folder, followed.name, batch))
            report(std::string(batch ? "batch file " : "program ") + followed.name + " not found in " +
                   where);
    }

private:
    void report(std::string message) { problems_.push_back({line_, std::move(message)}); }

    const Drives& drives_;
    std::vector<DriveProblem>& problems_;
    DosPosition position_;
    // Folders already reported, as driveText writes them. The set lives as long as its title, so a
    // second title using the same missing folder gets its own message.
    std::set<std::string> missing_;
    uint32_t line_ = 0;
};

// The path's components below `root`, or nothing when it does not lie there.
std::optional<std::vector<std::string>> componentsBelow(const fs::path& root, const fs::path& path) {
    std::error_code error;
    // Both paths are made absolute with links resolved, and parts that do not exist are allowed.
    // With root /pc/c, /pc/c/menu gives {"menu"}, /pc/c itself gives "." and so an empty list, and
    // /pc/d gives "../d" and so nothing.
    const fs::path base = fs::weakly_canonical(root, error);
    const fs::path full = fs::weakly_canonical(path, error);
    const fs::path relative = full.lexically_relative(base);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    std::vector<std::string> parts;
    for (const fs::path& part : relative)
        if (part != ".") parts.push_back(part.string());
    return parts;
}

}  // namespace

// The first drive, in order of letters, whose folder holds the catalogue wins. Standard input has
// no place on a drive, so "-" goes straight to the guess at the end, which sets a drive at most
// and leaves menuFolderKnown false.
void placeMenu(Drives& drives, const std::string& iniPath) {
    if (iniPath != "-")
        for (const auto& [drive, root] : drives.folders) {
            // A bare "TESSARIX.INI" has an empty parent path, which stands for the current folder.
            const auto parts = componentsBelow(root, fs::path(iniPath).parent_path().empty()
                                                         ? fs::path(".")
                                                         : fs::path(iniPath).parent_path());
            if (!parts) continue;
            drives.menuDrive = drive;
            drives.menuFolder.clear();
            for (const std::string& part : *parts) drives.menuFolder.push_back(dosCapitals(part));
            drives.menuFolderKnown = true;
            return;
        }
    // The menu usually sits on C:, or on the one drive given.
    if (drives.folders.count('C')) drives.menuDrive = 'C';
    else if (drives.folders.size() == 1) drives.menuDrive = drives.folders.begin()->first;
}

std::vector<DriveProblem> checkDrives(const Catalog& catalog, const LineNumbers& lines,
                                      const Drives& drives) {
    std::vector<DriveProblem> problems;
    // Entries are numbered from 1 up to and including entryCount, so slot 0 is left out.
    for (uint8_t number = 1; number <= catalog.entryCount; ++number) {
        if (!isTitle(catalog.entries[number])) continue;
        TitleCheck check(drives, problems);  // every title starts where the menu left DOS
        for (const CommandLineAt& command : commandLines(catalog, lines, number)) check.line(command);
    }
    return problems;
}
