/*
 * Renders one catalogue section per game folder and appends it only while the menu's limits allow.
 * Each section is built whole and measured first, so the text never ends in half a section. The
 * running counts start from what the catalogue already holds, so a new file and an appended piece
 * pass the same checks. A folder that gets no section is reported with its reason, and one with
 * several possible programs gets a section that the user still has to finish.
 */
#include "programs/tessarix-scan/catalog_draft.h"

#include "catalog/catalog.h"
#include "programs/tessarix-scan/readable_name.h"
#include "programs/tessarix-scan/start_program.h"

namespace {

constexpr char kCrLf[] = "\r\n";

constexpr const char* kFileComments[] = {
    "; TESSARIX.INI - Entwurf von tessarix-scan: ein Titel je Spielordner.",
    "; Ein Genre kommt so dazu: [Name;Genre]",
};
constexpr char kPickOne[] = "; Mehrere Programme - vor dem richtigen das ';' entfernen:";

struct Section {
    std::string text;
    std::string tooLong;  // a command line DOS would not take, or empty
};

// Any kind but Program is treated as a list of candidates, which relies on a GameFolder never
// carrying StartKind::None.
Section sectionFor(const GameFolder& game, const DosPlace& place) {
    Section section;
    std::vector<std::string> commands;
    if (place.drive != 0) commands.push_back(std::string(1, place.drive) + ":");
    // The path starts at the drive's root, so the cd works from whatever folder the menu is in:
    // place {"GAMES"} and game {"SIERRA", "KQ5"} give "cd \GAMES\SIERRA\KQ5".
    commands.push_back("cd " + dosPathOf(place, game));
    std::vector<std::string> comments;
    if (game.choice.kind == StartKind::Program) {
        commands.push_back(startCommand(game.choice.program));
    } else {
        comments.push_back(kPickOne);
        for (const std::string& candidate : game.choice.candidates)
            comments.push_back("; " + startCommand(candidate));
    }
    section.text = "[" + game.title + "]" + kCrLf;
    for (const std::string& line : commands) {
        // Only real commands are measured, without their CR LF, and the first one that is too long
        // is kept for the message.
        if (line.size() > kMaxCommandLength && section.tooLong.empty()) section.tooLong = line;
        section.text += line + kCrLf;
    }
    for (const std::string& line : comments) section.text += line + kCrLf;
    return section;
}

std::string shown(const GameFolder& game) {
    std::string text;
    for (const std::string& part : game.path) text += (text.empty() ? "" : "/") + part;
    return text;
}

}  // namespace

std::string dosPathOf(const DosPlace& place, const GameFolder& game) {
    std::string path;
    for (const std::string& part : place.folder) path += "\\" + part;
    for (const std::string& part : game.path) path += "\\" + part;
    return path;
}

Draft draftCatalog(const std::vector<GameFolder>& games, const DosPlace& place, const DraftStart& start) {
    Draft draft;
    if (start.newFile)
        for (const char* line : kFileComments) draft.text += std::string(line) + kCrLf;
    size_t entries = start.entries;
    size_t nameBytes = start.nameBytes;
    std::string full;  // once a limit is reached, the reason every later folder stays out for
    for (const GameFolder& game : games) {
        // Once one limit is hit, even a smaller section that would still fit stays out, so the
        // draft holds an unbroken run from the start of the list. A command line that is too long
        // skips just its own folder.
        if (!full.empty()) {
            draft.leftOut.push_back({shown(game), full});
            continue;
        }
        const Section section = sectionFor(game, place);
        if (!section.tooLong.empty()) {
            draft.leftOut.push_back({shown(game), "the command line \"" + section.tooLong +
                                                      "\" is longer than DOS's " +
                                                      std::to_string(kMaxCommandLength) + " bytes"});
            continue;
        }
        const std::string text = kCrLf + section.text;  // a blank line before each section
        if (entries == kMaxEntries) full = "the menu holds " + std::to_string(kMaxEntries) + " titles";
        else if (start.bytes + draft.text.size() + text.size() > kIniBufferSize)
            full = "the catalogue would pass the menu's " + std::to_string(kIniBufferSize / 1024) + " KB";
        else if (nameBytes + characterCount(game.title) > kNameStoreSize)
            full =
                "the names would pass the menu's " + std::to_string(kNameStoreSize / 1024) + " KB for names";
        if (!full.empty()) {
            draft.leftOut.push_back({shown(game), full});
            continue;
        }
        draft.text += text;
        ++draft.sections;
        ++entries;
        // The same measure as in the check above: names count in characters, while the file limit
        // counts the bytes of the UTF-8 text.
        nameBytes += characterCount(game.title);
        if (game.choice.kind == StartKind::Candidates)
            draft.toCheck.push_back({shown(game), "several programs (" + joinedNames(game.choice.candidates) +
                                                      "): pick one in the catalogue"});
    }
    return draft;
}
