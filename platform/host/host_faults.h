// Deciding whether a file call fails by the machine's fault rules.
#pragma once
#include <stdint.h>

#include <string_view>

#include "platform/host/host_machine.h"

namespace host {

// Counts the call against every rule of `op` on `name`; gives the first rule that makes
// this call fail, or nullptr when the call goes ahead.
const FaultRule* faultFor(FaultOp op, std::string_view name);

}  // namespace host
