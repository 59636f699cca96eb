#include "common/exit_program.h"

void exitProgram(const ConsoleState& console, ExitCode code, bool resetScreen) {
    if (resetScreen) biosSetVideoMode(3);  // clears the screen, shows the cursor again
    dosSetBreakCheck(console.savedBreakCheck);
    // DOS restores 23h and 24h itself at exit, but not the Ctrl-Break vector.
    dosSetVector(0x1B, console.savedBreakHandler);
    dosExit(code);
}
