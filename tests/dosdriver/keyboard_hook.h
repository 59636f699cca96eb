// The INT 16h hook: scripted keys for key waits, "no key waiting" for key checks.
#pragma once
#include <stdint.h>
#include "hook_frame.h"

// Nonzero when the call was answered; zero passes it on to the BIOS.
uint8_t keyboardHook(HookFrame& frame);
