// The one program instance of a real run, in static storage, zero at start.
#include "app/tessarix_main.h"

#include "app/startup.h"

namespace {
Program program;
}

extern "C" void tessarixMain() { runProgram(program); }
