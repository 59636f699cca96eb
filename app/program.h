// All state of one run in a few plain structs; zero-filled is the state at program start.
#pragma once
#include <stdint.h>

#include "browse/visible_list.h"
#include "catalog/catalog.h"
#include "common/exit_program.h"
#include "common/status_message.h"
#include "diag/diag_log.h"
#include "screen/list_window.h"

struct Program {
    Catalog catalog;
    DiagLog log;
    Browser browser;
    StatusMessage status;
    ListWindow listWindow;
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
// Posts `message` (replacing a pending one) for the next turn to draw in the cursor row;
// kNoStatus posts nothing.
void setStatusMessage(Program& program, StatusMessage message);
// The next key removes a pending message, and its row is drawn again.
void clearStatusMessage(Program& program);
