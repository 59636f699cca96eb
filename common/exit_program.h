// Leaving the program: the exit codes the surrounding batch loop reads, and the console
// state that start-up saves and the exit puts back. Only the program's control in app/
// ends the program; the commands it runs report what happened instead.
#pragma once
#include <stdint.h>

#include "platform/platform.h"

enum ExitCode : uint8_t {
    ExitLaunch = 0,  // _RUN.BAT was written for the selected title
    ExitToDos = 1,   // F10, or a start-up failure
    ExitQuit = 2,    // Esc
};

struct ConsoleState {
    bool savedBreakCheck;          // DOS Ctrl-Break checking as found at start-up
    FarAddress savedBreakHandler;  // interrupt 1Bh vector as found at start-up
};

// Resets the screen when asked, restores Ctrl-Break checking and the 1Bh vector, ends.
[[noreturn]] void exitProgram(const ConsoleState& console, ExitCode code, bool resetScreen);
