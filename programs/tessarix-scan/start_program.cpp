#include "programs/tessarix-scan/start_program.h"

#include <string_view>

namespace {

// Programs that install, remove or configure a game rather than start it, by the start
// of their name, by its end, or whole (compared in capitals).
constexpr std::string_view kNotStartPrefixes[] = {"INSTALL", "SETUP", "UNINST", "CONFIG"};
constexpr std::string_view kNotStartSuffixes[] = {"SETUP", "CFG", "CONFIG"};
constexpr std::string_view kNotStartNames[] = {"INST", "SETSOUND", "SOUNDSET", "SETBLAST", "SETM", "SETD"};

constexpr std::string_view kProgramExtensions[] = {".BAT", ".COM", ".EXE"};

std::string capitals(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    return result;
}

std::string stemOf(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return fileName.substr(0, dot);
}

bool startsNoGame(const std::string& program) {
    const std::string stem = capitals(stemOf(program));
    for (std::string_view prefix : kNotStartPrefixes)
        if (std::string_view(stem).starts_with(prefix)) return true;
    for (std::string_view suffix : kNotStartSuffixes)
        if (std::string_view(stem).ends_with(suffix)) return true;
    for (std::string_view name : kNotStartNames)
        if (stem == name) return true;
    return false;
}

}  // namespace

bool isProgramFile(const std::string& fileName) {
    const std::string name = capitals(fileName);
    for (std::string_view extension : kProgramExtensions)
        if (name.size() > extension.size() && std::string_view(name).ends_with(extension)) return true;
    return false;
}

std::string startCommand(const std::string& program) {
    return capitals(program).ends_with(".BAT") ? "call " + program : program;
}

StartChoice chooseStartProgram(const std::string& folder, const std::vector<std::string>& programs) {
    StartChoice choice{StartKind::None, {}, {}, {}};
    std::vector<std::string> usable;
    std::vector<std::string> namedLikeFolder;
    for (const std::string& program : programs) {
        if (startsNoGame(program)) {
            choice.passedOver.push_back(program);
            continue;
        }
        usable.push_back(program);
        if (capitals(stemOf(program)) == capitals(folder)) namedLikeFolder.push_back(program);
    }
    // KEEN.BAT beside KEEN.EXE: either may be the one; the user knows.
    const std::vector<std::string>& likely = namedLikeFolder.empty() ? usable : namedLikeFolder;
    if (likely.size() == 1) {
        choice.kind = StartKind::Program;
        choice.program = likely.front();
    } else if (likely.size() > 1) {
        choice.kind = StartKind::Candidates;
        choice.candidates = likely;
    }
    return choice;
}
