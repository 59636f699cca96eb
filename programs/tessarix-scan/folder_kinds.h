// What kind of folder or program a name stands for, by tables of names that DOS drives
// commonly hold: folders that hold no game, DOS extenders, installers and unpackers.
#pragma once
#include <string>
#include <vector>

// Why a folder by this name, holding these files, is no game folder ("the menu's own
// folder", "a DOS system folder", ...), or an empty text.
std::string whyNoGameFolder(const std::string& name, const std::vector<std::string>& files);

enum class ProgramKind {
    Start,      // may start the game
    Extender,   // a DOS extender or runtime helper the game itself loads: never started
    Installer,  // installs or unpacks the game
    Setup,      // sets up sound, controls or the like
};

ProgramKind programKind(const std::string& fileName);

// Whether a batch file's name says that it starts the game (GO.BAT, START.BAT, ...).
bool isLauncherBatch(const std::string& fileName);
