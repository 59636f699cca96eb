// Everything the driver knows during a run, shared by its main line and its hooks.
#pragma once
#include <stdint.h>
#include "handle_names.h"
#include "platform/scenario/fault_rules.h"
#include "platform/scenario/key_script.h"
#include "screen_dumps.h"
#include "start_folder.h"

// The control files are read, and the keys handed out and the rules matched, by the code
// that tessarix-sim uses too (platform/scenario/).
struct DriverState {
    scenario::KeyScript script{};
    scenario::KeyRun keys{};
    scenario::FaultRules faults{};
    HandleNames handles;
    ScreenDumps dumps;
    StartFolder startFolder;
    uint16_t driverPsp = 0;
    bool endedAsRunaway = false;
};

extern DriverState driver;

using FileCall = scenario::FaultOp;
using scenario::FaultRule;

// Counts the call against the rules; the rule that makes it fail, or nullptr. `name` is
// upper case and NUL-terminated.
const FaultRule* faultFor(FileCall call, const char* name);
