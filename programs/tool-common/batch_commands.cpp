/*
 * Turns a command line into a kind, a drive and a path, then applies it to a position to tell
 * where a program would be looked for. readBatchCommand sees only the text; followCommand adds the
 * current drive and the folder remembered for each drive. Commands must be followed in line order,
 * because each cd or drive change alters what later relative paths mean. The disk is not
 * consulted, so a folder that does not exist is followed like any other.
 */
#include "programs/tool-common/batch_commands.h"

#include "programs/tool-common/dos_names.h"

namespace {

// Internal commands of COMMAND.COM that start no program and change no folder.
constexpr std::string_view kInternalCommands[] = {
    "BREAK", "CHCP",  "CLS",      "COPY", "CTTY", "DATE",   "DEL",      "DIR",   "ECHO",
    "ERASE", "EXIT",  "FOR",      "GOTO", "IF",   "LH",     "LOADHIGH", "MD",    "MKDIR",
    "PATH",  "PAUSE", "PROMPT",   "RD",   "REM",  "REN",    "RENAME",   "RMDIR", "SET",
    "SHIFT", "TIME",  "TRUENAME", "TYPE", "VER",  "VERIFY", "VOL",
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where COMMAND.COM ends the first word of a command.
bool endsWord(char c) {
    // Backslash, dot and colon are not in the list, so "D:\X\GO.BAT" stays one word.
    return isBlank(c) || c == '/' || c == ',' || c == ';' || c == '=' || c == '<' || c == '>' || c == '|';
}

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

// Leading blanks are not skipped here: text that begins with a blank or another ending sign gives
// an empty word, so callers use skipBlanks first.
std::string_view firstWord(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && !endsWord(text[end])) ++end;
    return text.substr(0, end);
}

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Splits "D:\X" into its drive and the rest.
BatchCommand withDrive(CommandKind kind, std::string_view path) {
    // "d:games" gives drive D and the path "games", still relative to D's own current folder. A
    // bare "D:" leaves an empty path, which resolved takes as no move.
    if (path.size() >= 2 && path[1] == ':' && isDriveLetter(path[0]))
        return {kind, dosCapitals(path.substr(0, 1))[0], std::string(path.substr(2))};
    return {kind, 0, std::string(path)};
}

// "cd\x" and "cd.." are cd commands too: the name ends at the first sign.
std::string_view afterCommandName(std::string_view line, std::string_view name) {
    // `name` must be in capitals, as only the line's side is converted. An empty result means the
    // line is not this command.
    if (line.size() < name.size() || dosCapitals(line.substr(0, name.size())) != name) return {};
    const std::string_view rest = line.substr(name.size());
    // The blank keeps a bare "cd" apart from the empty result for no match.
    if (rest.empty()) return " ";
    const char next = rest.front();
    if (isBlank(next) || next == '\\' || next == '.') return rest;
    // "CDPLAYER" ends up here, so it can still be read as a program.
    return {};
}

// Applies a path part by part: from GAMES, KQ5 the path "..\SIERRA" leads to GAMES, SIERRA. Empty
// parts from doubled or trailing backslashes change nothing.
DosFolder resolved(DosFolder folder, std::string_view path) {
    if (path.starts_with("\\")) folder.clear();
    size_t at = 0;
    while (at < path.size()) {
        size_t end = path.find('\\', at);
        if (end == std::string_view::npos) end = path.size();
        const std::string part = dosCapitals(path.substr(at, end - at));
        at = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root ".." stays at the root.
            if (!folder.empty()) folder.pop_back();
        } else {
            folder.push_back(part);
        }
    }
    return folder;
}

}  // namespace

BatchCommand readBatchCommand(std::string_view line) {
    line = skipBlanks(line);
    while (line.starts_with("@")) line = skipBlanks(line.substr(1));
    if (line.empty() || line.front() == ':') return {CommandKind::Other, 0, {}};
    const std::string_view word = firstWord(line);
    // Only blanks may follow the colon; otherwise the line is examined further.
    if (word.size() == 2 && word[1] == ':' && isDriveLetter(word[0]) && skipBlanks(line.substr(2)).empty())
        return {CommandKind::DriveChange, dosCapitals(word.substr(0, 1))[0], {}};
    // Tested on the whole line before the word is used, because firstWord returns "cd\games" in
    // one piece.
    for (std::string_view cd : {std::string_view("CHDIR"), std::string_view("CD")}) {
        const std::string_view rest = afterCommandName(line, cd);
        if (rest.empty()) continue;
        const std::string_view target = firstWord(skipBlanks(rest));
        if (target.empty()) return {CommandKind::Other, 0, {}};  // shows the folder only
        return withDrive(CommandKind::ChangeDir, target);
    }
    const std::string capitalWord = dosCapitals(word);
    // `word` is the start of `line`, so the text after its four letters is the batch file and its
    // arguments; firstWord drops the arguments.
    if (capitalWord == "CALL")
        return withDrive(CommandKind::CallBatch, firstWord(skipBlanks(line.substr(4))));
    for (std::string_view internal : kInternalCommands)
        if (capitalWord == internal) return {CommandKind::Other, 0, {}};
    // A line that begins with a sign such as '<' has no first word and starts nothing.
    if (word.empty()) return {CommandKind::Other, 0, {}};
    return withDrive(CommandKind::StartProgram, word);
}

FollowedCommand followCommand(DosPosition& position, const BatchCommand& command) {
    // The folder starts out empty, which tells the caller it is not known.
    FollowedCommand followed{command.kind, command.drive ? command.drive : position.drive, std::nullopt, {}};
    // Looked up for the drive the command names, not the current one: "cd D:\X" moves D's folder
    // while the current drive stays.
    const auto current = position.folders.find(followed.drive);
    const bool absolute = command.path.starts_with("\\");
    switch (command.kind) {
    case CommandKind::Other: break;
    case CommandKind::DriveChange: position.drive = command.drive; break;
    case CommandKind::ChangeDir:
        // A relative path from an unknown folder cannot be resolved, so the result and the
        // position stay without one; an absolute cd makes the folder known again.
        if (absolute || current != position.folders.end()) {
            followed.folder = resolved(absolute ? DosFolder{} : current->second, command.path);
            // A cd into a folder that is missing fails on DOS; following the intended
            // folder keeps one mistake from being reported on every later line.
            position.folders[followed.drive] = *followed.folder;
        }
        break;
    case CommandKind::CallBatch:
    case CommandKind::StartProgram: {
        // With \GAMES current, "SIERRA\KQ5.EXE" gives the name KQ5.EXE and the folder
        // \GAMES\SIERRA. The position itself does not move, and without a backslash the folder is
        // the current one.
        const size_t slash = command.path.rfind('\\');
        const std::string_view path(command.path);
        followed.name = std::string(slash == std::string::npos ? path : path.substr(slash + 1));
        const std::string_view folderPart =
            slash == std::string::npos ? std::string_view() : path.substr(0, slash + 1);
        if (absolute || current != position.folders.end())
            followed.folder = resolved(absolute ? DosFolder{} : current->second, folderPart);
        break;
    }
    }
    return followed;
}

std::string dosFolderText(const DosFolder& folder) {
    std::string text;
    for (const std::string& part : folder) text += "\\" + part;
    return text.empty() ? "\\" : text;
}
