/*
 * Settles which program of a game folder starts the game: one, several candidates or none.
 * chooseStartProgram first puts aside what programKind does not class as a start program, then
 * tries its rules in order, and the first that fits wins. Extensions are compared in capitals, so
 * their case on the disk does not matter.
 */
#include "programs/tessarix-scan/start_program.h"

#include <string_view>

#include "programs/tessarix-scan/folder_kinds.h"
#include "programs/tool-common/dos_names.h"

namespace {

constexpr std::string_view kProgramExtensions[] = {".BAT", ".COM", ".EXE"};

bool isBatch(const std::string& fileName) { return dosCapitals(fileName).ends_with(".BAT"); }

}  // namespace

bool isProgramFile(const std::string& fileName) {
    const std::string name = dosCapitals(fileName);
    // The name must be longer than the extension: a file called just ".EXE" is no program.
    for (std::string_view extension : kProgramExtensions)
        if (name.size() > extension.size() && std::string_view(name).ends_with(extension)) return true;
    return false;
}

std::string startCommand(const std::string& program) {
    return isBatch(program) ? "call " + program : program;
}

StartChoice chooseStartProgram(const std::string& folder, const std::vector<std::string>& programs) {
    StartChoice choice{StartKind::None, {}, {}, {}, false};
    std::vector<std::string> usable, namedLikeFolder, batches;
    for (const std::string& program : programs) {
        const ProgramKind kind = programKind(program);
        if (kind != ProgramKind::Start) {
            choice.passedOver.push_back(program);
            choice.installerFound = choice.installerFound || kind == ProgramKind::Installer;
            continue;
        }
        usable.push_back(program);
        if (dosStem(program) == dosCapitals(folder)) namedLikeFolder.push_back(program);
        if (isBatch(program)) batches.push_back(program);
    }
    const auto pick = [&choice](const std::string& program) {
        choice.kind = StartKind::Program;
        choice.program = program;
        return choice;
    };
    // `usable` counts the batch file too, so more than 2 means at least two others: PLAYIT.BAT
    // with A.EXE and B.EXE makes 3 and is picked, but with A.EXE alone the rules below decide.
    if (batches.size() == 1 && (isLauncherBatch(batches.front()) || usable.size() > 2))
        return pick(batches.front());
    // KEEN.BAT beside KEEN.EXE: either may be the one; the user knows.
    const std::vector<std::string>& likely = namedLikeFolder.empty() ? usable : namedLikeFolder;
    if (likely.size() == 1) return pick(likely.front());
    if (likely.size() > 1) {
        choice.kind = StartKind::Candidates;
        choice.candidates = likely;
    }
    // With no usable program the kind is still None, and passedOver and installerFound tell what
    // was there instead.
    return choice;
}
