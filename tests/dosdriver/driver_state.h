// Everything the driver knows during a run, shared by its main line and its hooks.
#pragma once
#include <stdint.h>
#include "fault_rules.h"
#include "handle_names.h"
#include "key_script.h"
#include "screen_dumps.h"
#include "start_folder.h"

// After the script has run out, a program that keeps waiting for keys is ended with this code
// once it has been given this many Esc keys: a run must never hang the whole DOSBox boot.
inline constexpr uint16_t kEscKeysPastEnd = 32;
inline constexpr uint8_t kRunawayExitCode = 255;

struct DriverState {
    KeyScript keys;
    FaultRules faults;
    HandleNames handles;
    ScreenDumps dumps;
    StartFolder startFolder;
    uint16_t driverPsp = 0;
    bool endedAsRunaway = false;
};

extern DriverState driver;
