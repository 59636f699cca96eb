// The only loop: draw what changed, wait for a key, drop a pending message, dispatch.
#include "app/main_loop.h"

#include "app/key_dispatch.h"
#include "app/read_key.h"
#include "app/status_slot.h"
#include "screen/key_bar.h"
#include "screen/list_window.h"

void runMainLoop(Program& program) {
    for (;;) {
        drawList(program.catalog, program.browser, program.status, program.listWindow);
        updateKeyBar(program.catalog, program.browser);
        const uint16_t key = readKey();
        // Every key removes the message, also one that is then ignored, and still acts.
        clearStatusMessage(program);
        dispatchKey(program, key);
    }
}
