// The simulated text screen's own routines beyond the platform calls, shared by the console
// and the video calls.
#pragma once
#include <stdint.h>

namespace host {

// Writes one byte at the cursor as the BIOS teletype does.
void teletype(uint8_t byte);

}  // namespace host
