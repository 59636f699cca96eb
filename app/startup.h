// Start-up: console and interrupts, leftovers of the last run, the catalogue, the screen.
#pragma once
#include "app/program.h"

// Start-up, then the main loop; ends only through exitProgram.
[[noreturn]] void runProgram(Program& program);
// Everything start-up does before the main loop (ends the process on a start-up failure).
void startProgram(Program& program);
