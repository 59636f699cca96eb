// All state of one run in a few plain structs; zero-filled is the state at program start.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/exit_program.h"
#include "common/list_view.h"
#include "diag/diag_log.h"

struct Program {
    Catalog catalog;
    DiagLog log;
    Browser browser;
    ListView view;
    ConsoleState console;
};

// Start-up, then the main loop; ends only through exitProgram.
[[noreturn]] void runProgram(Program& program);
// Everything start-up does before the main loop (ends the process on a start-up failure).
void startProgram(Program& program);
[[noreturn]] void runMainLoop(Program& program);
// One turn's dispatch of a key, after the status message has been cleared.
void dispatchKey(Program& program, uint16_t key);
// Waits for a key; Ctrl-Break's 0000h also runs interrupt 1Bh once to clear the BIOS flag.
uint16_t readKey();
