// Which command a key runs.
#pragma once
#include <stdint.h>

#include "app/program.h"

// One turn's dispatch of a key, after the status message has been cleared.
void dispatchKey(Program& program, uint16_t key);
