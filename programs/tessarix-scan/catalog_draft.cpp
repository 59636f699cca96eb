#include "programs/tessarix-scan/catalog_draft.h"

#include "programs/tessarix-scan/readable_name.h"
#include "programs/tessarix-scan/start_program.h"

namespace {

// The menu's limits: its entry table, its INI buffer, its name store, and the longest
// command line DOS takes.
constexpr size_t kMaxEntries = 128;
constexpr size_t kMaxIniBytes = 32768;
constexpr size_t kNameStoreBytes = 8192;
constexpr size_t kMaxCommandBytes = 127;

constexpr char kCrLf[] = "\r\n";

constexpr const char* kFileComments[] = {
    "; TESSARIX.INI - Entwurf von tessarix-scan: ein Titel je Spielordner.",
    "; Ein Genre kommt so dazu: [Name;Genre]",
};
constexpr char kPickOne[] = "; Mehrere Programme - vor dem richtigen das ';' entfernen:";
constexpr char kNothingToStart[] = "; Kein Startprogramm gefunden, nur:";

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

struct Section {
    std::string text;
    std::string tooLong;   // a command line DOS would not take, or empty
};

Section sectionFor(const GameFolder& folder, const std::string& name, const StartChoice& choice) {
    Section section;
    std::vector<std::string> commands{"cd \\" + folder.name};
    std::vector<std::string> comments;
    switch (choice.kind) {
    case StartKind::Program: commands.push_back(startCommand(choice.program)); break;
    case StartKind::Candidates:
        comments.push_back(kPickOne);
        for (const std::string& candidate : choice.candidates) comments.push_back("; " + startCommand(candidate));
        break;
    case StartKind::None: comments.push_back(std::string(kNothingToStart) + " " + joined(choice.passedOver)); break;
    }
    section.text = "[" + name + "]" + kCrLf;
    for (const std::string& line : commands) {
        if (line.size() > kMaxCommandBytes && section.tooLong.empty()) section.tooLong = line;
        section.text += line + kCrLf;
    }
    for (const std::string& line : comments) section.text += line + kCrLf;
    return section;
}

}  // namespace

Draft draftCatalog(const std::vector<GameFolder>& folders) {
    Draft draft;
    for (const char* line : kFileComments) draft.text += std::string(line) + kCrLf;
    size_t entries = 0;
    size_t nameBytes = 0;
    std::string full;   // once a limit is reached, the reason every later folder stays out for
    for (const GameFolder& folder : folders) {
        if (!full.empty()) {
            draft.leftOut.push_back({folder.name, full});
            continue;
        }
        const std::string name = readableName(folder.name);
        const StartChoice choice = chooseStartProgram(folder.name, folder.programs);
        const Section section = sectionFor(folder, name, choice);
        if (!section.tooLong.empty()) {
            draft.leftOut.push_back({folder.name, "the command line \"" + section.tooLong +
                                                      "\" is longer than DOS's 127 bytes"});
            continue;
        }
        const std::string text = kCrLf + section.text;   // a blank line before each section
        if (entries == kMaxEntries)
            full = "the menu holds 128 titles";
        else if (draft.text.size() + text.size() > kMaxIniBytes)
            full = "the catalogue would pass the menu's 32 KB";
        else if (nameBytes + characterCount(name) > kNameStoreBytes)
            full = "the names would pass the menu's 8 KB for names";
        if (!full.empty()) {
            draft.leftOut.push_back({folder.name, full});
            continue;
        }
        draft.text += text;
        ++entries;
        nameBytes += characterCount(name);
        if (choice.kind == StartKind::Candidates)
            draft.toCheck.push_back({folder.name, "several programs (" + joined(choice.candidates) +
                                                      "): pick one in the catalogue"});
        else if (choice.kind == StartKind::None)
            draft.toCheck.push_back({folder.name, "no start program, only " + joined(choice.passedOver)});
    }
    return draft;
}
