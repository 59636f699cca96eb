// Following a title's command lines as COMMAND.COM runs them: which drive and folder each
// line moves to, and which program or batch file it starts there.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using DosFolder = std::vector<std::string>;  // path components below the root, in capitals

enum class CommandKind {
    Other,         // an internal command (echo, set, if, ...) or a label: nothing to follow
    DriveChange,   // "D:"
    ChangeDir,     // "cd \GAMES\KQ5", "cd ..", "cd D:\GAMES"
    CallBatch,     // "call GO.BAT"
    StartProgram,  // "KQ5", "SIERRA\KQ5.EXE /s"
};

struct BatchCommand {
    CommandKind kind;
    char drive;        // the drive named in the line ("D:", "cd D:\X", "D:\X\GO"), or 0
    std::string path;  // the path of ChangeDir, CallBatch or StartProgram, drive letter removed
};

// How COMMAND.COM splits `line`, a command line as the INI holds it.
BatchCommand readBatchCommand(std::string_view line);

// Where a batch run stands: the current drive and each drive's current folder. A folder
// not known (the menu's own folder, say, when the caller cannot tell) is missing.
struct DosPosition {
    char drive = 0;                     // 0: the menu's drive, not known
    std::map<char, DosFolder> folders;  // by drive; 0 stands for the menu's drive
};

// What one command means at `position`, with the position moved on as DOS would move it.
struct FollowedCommand {
    CommandKind kind;
    char drive;                       // the drive it concerns (0: the menu's, not known)
    std::optional<DosFolder> folder;  // the folder a cd goes to, or a program is looked for in
    std::string name;                 // the program or batch file, as written
};
FollowedCommand followCommand(DosPosition& position, const BatchCommand& command);

// "\A\B", or "\" for the root.
std::string dosFolderText(const DosFolder& folder);
