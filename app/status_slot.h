// The status slot: what a command reported, shown in the cursor row until the next key.
#pragma once
#include "app/program.h"
#include "common/status_message.h"

// Posts `message` (replacing a pending one) for the next turn to draw in the cursor row;
// kNoStatus posts nothing.
void setStatusMessage(Program& program, StatusMessage message);
// The next key removes a pending message, and its row is drawn again.
void clearStatusMessage(Program& program);
