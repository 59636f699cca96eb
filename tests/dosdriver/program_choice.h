// Which program DRIVER.COM runs: C:\TESSARIX.COM by default, or the one its own command line names.
#pragma once
#include <stdint.h>

struct ProgramChoice {
    char path[80];             // ASCIIZ
    uint8_t commandTail[128];  // DOS command tail: count byte, text, CR
};

// Reads our PSP's command tail. Empty: C:\TESSARIX.COM with an empty tail. Otherwise the first
// word is the program and the rest is its tail, so that `DRIVER.COM Z:\COMMAND.COM /C MENU.BAT`
// runs a batch loop under the hooks. Must run before anything uses the default DTA at PSP:80h.
// False when the first word does not fit `path`.
bool chooseProgram(ProgramChoice& choice);
