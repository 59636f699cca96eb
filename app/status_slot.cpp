// The status slot: what a command reported, shown in the cursor row until the next key.
#include "app/status_slot.h"

void setStatusMessage(Program& program, StatusMessage message) {
    if (!isPending(message)) return;
    program.status = message;
    forceListRedraw(program.listWindow);
}

void clearStatusMessage(Program& program) {
    if (!isPending(program.status)) return;
    program.status = kNoStatus;
    forceListRedraw(program.listWindow);
}
