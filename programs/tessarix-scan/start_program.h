// Which program in a game folder starts the game.
#pragma once
#include <string>
#include <vector>

enum class StartKind {
    Program,      // one program: the one named like the folder, or the only one there
    Candidates,   // several: the user picks
    None,         // nothing but installers and set-up programs
};

struct StartChoice {
    StartKind kind;
    std::string program;                  // for Program
    std::vector<std::string> candidates;  // for Candidates
    std::vector<std::string> passedOver;  // installers and set-up programs found
};

// `programs` are the folder's .BAT, .COM and .EXE files, sorted.
StartChoice chooseStartProgram(const std::string& folder, const std::vector<std::string>& programs);

// The command line that starts `program` from a batch file: a batch file is called, so
// that the rest of _RUN.BAT still runs after it.
std::string startCommand(const std::string& program);

// Whether a file name ends in .BAT, .COM or .EXE, in any case.
bool isProgramFile(const std::string& fileName);
