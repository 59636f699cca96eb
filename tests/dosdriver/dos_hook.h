// The INT 21h hook: applies the fault rules to the program's file calls.
#pragma once
#include <stdint.h>
#include "hook_frame.h"

// Nonzero when the call was answered; zero passes it on to DOS unchanged.
uint8_t dosHook(HookFrame& frame);
