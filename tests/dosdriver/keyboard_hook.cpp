// Answers the program's key waits from KEYS.TXT, taking a screen dump before each one.
#include "keyboard_hook.h"
#include "dos_services.h"
#include "driver_state.h"

namespace {

void dumpScreen() {
    // Our PSP for the duration of the write keeps the program's handle table out of it.
    uint16_t programPsp = dosCurrentPsp();
    dosSetPsp(driver.driverPsp);
    driver.dumps.append(driver.startFolder.file("SCREENS.BIN"));
    dosSetPsp(programPsp);
}

}  // namespace

uint8_t keyboardHook(HookFrame& frame) {
    switch (high8(frame.eax)) {
    case 0x00:
    case 0x10:
        if (driver.keys.stuck()) {
            driver.endedAsRunaway = true;
            dosTerminate(scenario::kRunawayExitCode);  // does not come back: DOS returns to our EXEC
        }
        dumpScreen();
        setLow16(frame.eax, driver.keys.next(driver.script.keys, driver.script.count));
        return 1;
    case 0x01:
    case 0x11: frame.flags |= kZeroFlag; return 1;
    default: return 0;
    }
}
