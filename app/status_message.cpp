// The status slot: what a command reported, shown in the cursor row until the next key.
#include "app/program.h"

void setStatusMessage(Program& program, CountedString message) {
    if (message == nullptr) return;
    program.status.text = message;
    forceListRedraw(program.listWindow);
}

void clearStatusMessage(Program& program) {
    if (program.status.text == nullptr) return;
    program.status.text = nullptr;
    forceListRedraw(program.listWindow);
}
