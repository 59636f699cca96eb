// The only loop: draw what changed, wait for a key, drop a pending message, dispatch.
#pragma once
#include "app/program.h"

// Turns until a command ends the program through exitProgram.
[[noreturn]] void runMainLoop(Program& program);
