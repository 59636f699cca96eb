// Reading a games folder: one subfolder per game, and the programs in each.
#pragma once
#include <string>
#include <vector>

struct GameFolder {
    std::string name;                    // the subfolder's name, valid UTF-8
    std::vector<std::string> programs;   // its .BAT, .COM and .EXE files, sorted
};

struct LeftOut {
    std::string folder;
    std::string why;
};

struct FolderScan {
    std::vector<GameFolder> folders;     // in the order of their names, case aside
    std::vector<LeftOut> leftOut;
};

// False, with the reason in `error`, when `path` cannot be read as a folder.
bool scanGamesFolder(const std::string& path, FolderScan& scan, std::string& error);
