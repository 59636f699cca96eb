// The machine's fault rules: adding them, reading FAULTS.TXT, and deciding whether a file
// call fails by them.
#pragma once
#include <stdint.h>

#include <string>
#include <string_view>

#include "platform/host/host_machine.h"

namespace host {

void addFault(FaultOp op, std::string_view name, uint16_t skip = 0, uint16_t count = 0,
              uint16_t error = scenario::kDefaultFaultError);
// Reads FAULTS.TXT rules from `path`; false (with a reason in `problem`) when the file
// cannot be read or a line is malformed; the rules before the bad line stay added.
bool loadFaultFile(const std::string& path, std::string* problem = nullptr);
bool addFaultLine(std::string_view line, std::string* problem = nullptr);

// Counts the call against every rule of `op` on `name`; gives the first rule that makes
// this call fail, or nullptr when the call goes ahead.
const FaultRule* faultFor(FaultOp op, std::string_view name);
// The same for a write to `name`: failed, halved or lied about (scenario::writeFaultFor).
scenario::WriteFault writeFaultFor(std::string_view name);

}  // namespace host
