// Following each title's command lines on the PC folders that stand for the DOS drives,
// as DOS would find things there: names compared in capitals, 8.3 only.
#pragma once
#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "programs/tool-common/menu_load.h"

struct DriveProblem {
    uint32_t lineNumber;
    std::string message;
};

struct Drives {
    std::map<char, std::string> folders;  // 'C' -> the PC folder standing for C:
    char menuDrive = 0;                   // the drive _RUN.BAT starts on, 0: not known
    std::vector<std::string> menuFolder;  // its folder there (capitals), when known
    bool menuFolderKnown = false;
};

// Where the menu sits when the catalogue at `iniPath` lies inside one of the drives' folders.
void placeMenu(Drives& drives, const std::string& iniPath);

// Every folder, program and called batch file that does not exist, and every command line
// COMMAND.COM would misread, in the order of the lines.
std::vector<DriveProblem> checkDrives(const Catalog& catalog, const LineNumbers& lines, const Drives& drives);
