// Which file name each of the program's open handles belongs to, for the rules on handle calls.
#pragma once
#include <stdint.h>
#include "platform/scenario/fault_rules.h"

inline constexpr uint8_t kNameSize = scenario::kFaultNameSize;

inline constexpr uint8_t kTrackedHandles = 64;

class HandleNames {
public:
    void opened(uint16_t handle, const char* name);
    void closed(uint16_t handle);
    // The name, or "" for a handle the program did not open itself (the standard handles).
    const char* nameOf(uint16_t handle) const;

private:
    char names_[kTrackedHandles][kNameSize]{};
};

// Copies the last path component of a NUL-terminated DOS file name, upper-cased, into `out`.
// A component too long for 8.3 gives "", which matches no rule.
void fileNameOnly(const char* path, char (&out)[kNameSize]);
