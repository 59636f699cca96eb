// The page's program: the menu's run on the web machine, as programs/tessarix/ is the
// terminal's. It sits above the core and the web platform, which never call up into it.
#include "app/tessarix_main.h"
#include "platform/web/web_machine.h"

// The run, from the cleared screen of mode 3 as DOS leaves it; it ends only through
// the page's programEnded.
WEB_EXPORT("run") void run() {
    static bool started = false;
    if (!started) {  // a run resumed after a key wait starts nothing afresh
        started = true;
        web::clearScreen();
        web::console().vectors[0x1B] = web::kBiosCtrlBreakVector;
    }
    tessarixMain();
}
