// The program's entry: start-up, then the main loop, on the one static program instance.
// The DOS start-up code and the host front-ends call it; it never returns (it ends
// through dosExit).
#pragma once

extern "C" [[noreturn]] void tessarixMain();
