// Which program in a game folder starts the game.
#pragma once
#include <string>
#include <vector>

enum class StartKind {
    Program,     // one program: a launcher batch file, the one named like the folder, or the only one
    Candidates,  // several: the user picks
    None,        // nothing that starts a game
};

struct StartChoice {
    StartKind kind;
    std::string program;                  // for Program
    std::vector<std::string> candidates;  // for Candidates
    std::vector<std::string> passedOver;  // extenders, installers and set-up programs found
    bool installerFound;                  // an installer or unpacker is among them
};

// `programs` are the folder's .BAT, .COM and .EXE files with DOS names, sorted. In this
// order: the only batch file when it is called GO, START, PLAY or RUN, or when it sits
// beside several other programs; the one program named like the folder; the only one.
StartChoice chooseStartProgram(const std::string& folder, const std::vector<std::string>& programs);

// The command line that starts `program` from a batch file: a batch file is called, so
// that the rest of _RUN.BAT still runs after it.
std::string startCommand(const std::string& program);

// Whether a file name ends in .BAT, .COM or .EXE, in any case.
bool isProgramFile(const std::string& fileName);
