/*
 * Walks a folder listing and sorts each folder into games, folders left out with a reason, and
 * proposed renames. The class's two main methods call each other: visit goes through the
 * subfolders of one folder in name order and checks their names, and visitFolder then decides by
 * the programs inside whether one is a game, is left out, or has to be searched a level deeper.
 * Both add to one shared FolderScan. The PC path and the DOS path grow and shrink together on the
 * way, the first for messages and renames, the second for the catalogue's cd lines.
 */
#include "programs/tessarix-scan/game_folders.h"

#include <algorithm>
#include <set>

#include "programs/tessarix-scan/folder_kinds.h"
#include "programs/tessarix-scan/readable_name.h"
#include "programs/tool-common/dos_names.h"

namespace {

// RFC 3629 well-formed: a readable name goes into the UTF-8 INI as it is.
bool isUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        size_t more = 0;
        // The range of the first continuation byte is narrowed for some lead bytes: E0 80 80 is an
        // overlong form, ED A0 80 a surrogate, and F4 90 80 80 lies above U+10FFFF. Later bytes
        // use the full 80 to BF.
        unsigned char low = 0x80, high = 0xBF;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // i + more is the index of the last byte needed: a three-byte character at 4 in a text of
        // 6 bytes needs index 6 and fails.
        if (i + more >= text.size()) return false;  // cut short by the end of the name
        for (size_t k = 1; k <= more; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
        }
        i += more + 1;
    }
    return true;
}

// Where char is signed, bytes from 0x80 up are negative; without the cast, every UTF-8 letter
// beyond ASCII would count as a control character.
bool hasControlCharacter(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// Names equal in capitals are ordered by their bytes, so DOOM comes before Doom. That settles
// which of the two keeps its name, whatever order the disk lists them in.
bool byName(const std::string& a, const std::string& b) {
    const std::string ca = dosCapitals(a), cb = dosCapitals(b);
    return ca != cb ? ca < cb : a < b;
}

// The title: the name the folder had before it was renamed, when that one reads as text.
std::string titleOf(const FolderListing& folder) {
    const std::string& longName = folder.longName;
    // A line feed, which a PC file name may contain, would break the section's title line in two.
    if (!longName.empty() && isUtf8(longName) && !hasControlCharacter(longName))
        return readableName(longName);
    return readableName(folder.name);
}

class GameFinder {
public:
    GameFinder(const ScanRules& rules, FolderScan& scan) : rules_(rules), scan_(scan) {}

    void visit(const FolderListing& folder, std::vector<std::string>& hostPath,
               std::vector<std::string>& dosPath, int depth) {
        std::vector<const FolderListing*> subfolders;
        for (const FolderListing& subfolder : folder.folders) subfolders.push_back(&subfolder);
        std::sort(subfolders.begin(), subfolders.end(),
                  [](const FolderListing* a, const FolderListing* b) { return byName(a->name, b->name); });
        // A proposed name must not be one that DOS already sees in this folder.
        std::set<std::string> taken;
        // All usable names are collected before any is proposed, so a proposal cannot clash with a
        // sibling that comes later in the loop. Files count as well, because DOS does not allow a
        // file and a folder of the same name side by side.
        for (const FolderListing* subfolder : subfolders)
            if (whyNotDosName(subfolder->name).empty()) taken.insert(dosCapitals(subfolder->name));
        for (const std::string& file : folder.files)
            if (whyNotDosName(file).empty()) taken.insert(dosCapitals(file));
        std::set<std::string> kept;
        for (const FolderListing* subfolder : subfolders) {
            const std::string shown = shownPath(hostPath, subfolder->name);
            std::string why = whyLeftOut(*subfolder);
            if (!why.empty()) {
                scan_.leftOut.push_back({shown, why});
                continue;
            }
            std::string badName = whyNotDosName(subfolder->name);
            // With DOOM and Doom side by side, DOOM enters `kept` first and stays; Doom fails the
            // insert and gets a proposal.
            if (badName.empty() && !kept.insert(dosCapitals(subfolder->name)).second)
                badName = "DOS sees the same name as another folder's in capitals";
            if (!badName.empty()) {
                const std::string proposal = proposedDosName(subfolder->name, taken);
                taken.insert(proposal);
                // A folder listed here is not searched, so its games turn up only in a scan made
                // after the rename. It also means that no rename lies below another, and carrying
                // out one never invalidates the parent path of the next.
                scan_.renames.push_back({hostPath, subfolder->name, proposal});
                scan_.leftOut.push_back(
                    {shown, "not a DOS name (" + badName + "); --rename makes it " + proposal});
                continue;
            }
            hostPath.push_back(subfolder->name);
            dosPath.push_back(dosCapitals(subfolder->name));
            visitFolder(*subfolder, shown, hostPath, dosPath, depth);
            hostPath.pop_back();
            dosPath.pop_back();
        }
    }

private:
    std::string whyLeftOut(const FolderListing& folder) const {
        // Hidden and unreadable folders are settled before the rules are asked, so includeNonGames
        // does not bring them in.
        if (folder.name.starts_with(".")) return "hidden folder";
        if (!folder.unreadable.empty()) return "cannot be read: " + folder.unreadable;
        if (rules_.includeNonGames) return {};
        const std::string why = whyNoGameFolder(folder.name, folder.files);
        return why.empty() ? why : why + " (--all takes it in)";
    }

    void visitFolder(const FolderListing& folder, const std::string& shown,
                     std::vector<std::string>& hostPath, std::vector<std::string>& dosPath, int depth) {
        std::vector<std::string> programs;
        std::vector<std::string> refused;
        for (const std::string& file : folder.files) {
            if (!isProgramFile(file)) continue;
            const std::string why = whyNotDosName(file);
            if (why.empty()) programs.push_back(file);
            else refused.push_back(file + " (" + why + ")");
        }
        std::sort(programs.begin(), programs.end(), byName);
        // A folder whose programs all have unusable names is reported for that and not searched
        // further down.
        if (programs.empty()) {
            if (!refused.empty()) {
                scan_.leftOut.push_back(
                    {shown, "no program with a name DOS can have: " + joinedNames(refused)});
            } else if (!folder.folders.empty() && depth < kListingDepth) {
                // A publisher's or a collection's folder: its games are one level down.
                const size_t before = scan_.games.size();
                const size_t reportsBefore = scan_.leftOut.size() + scan_.renames.size();
                // Descent ends at kListingDepth because folders below that are in the listing by
                // name only and would look empty.
                visit(folder, hostPath, dosPath, depth + 1);
                // Both lists only grow, so an equal sum means nothing was reported below. If
                // something was, that already explains the missing game and this folder adds no
                // line of its own.
                if (scan_.games.size() == before &&
                    scan_.leftOut.size() + scan_.renames.size() == reportsBefore)
                    scan_.leftOut.push_back({shown, "no .BAT, .COM or .EXE in it or its folders"});
            } else {
                scan_.leftOut.push_back({shown, "no .BAT, .COM or .EXE in it"});
            }
            return;
        }
        const StartChoice choice = chooseStartProgram(folder.name, programs);
        // Leaving here is what keeps None out of every GameFolder, as the drafting code expects.
        if (choice.kind == StartKind::None) {
            scan_.leftOut.push_back({shown, (choice.installerFound ? "not installed yet: only "
                                                                   : "no program that starts a game, only ") +
                                                joinedNames(choice.passedOver)});
            return;
        }
        if (!refused.empty())
            scan_.toCheck.push_back(
                {shown, "programs DOS cannot start by these names: " + joinedNames(refused)});
        scan_.games.push_back({dosPath, titleOf(folder), choice});
    }

    const ScanRules& rules_;
    FolderScan& scan_;
};

}  // namespace

std::string joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string shownPath(const std::vector<std::string>& parent, const std::string& name) {
    std::string text;
    for (const std::string& part : parent) text += part + "/";
    return text + name;
}

FolderScan findGames(const FolderListing& root, const ScanRules& rules) {
    FolderScan scan;
    std::vector<std::string> hostPath, dosPath;
    // Both paths start empty, so the root's own name appears in none of them. Programs lying
    // directly in the root are not looked at.
    GameFinder(rules, scan).visit(root, hostPath, dosPath, 1);
    return scan;
}
