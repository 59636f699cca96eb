// Handle-to-name bookkeeping and name normalisation for rule matching.
#include "handle_names.h"

void HandleNames::opened(uint16_t handle, const char* name) {
    // Handles from 64 up are not recorded; nameOf gives "" for them, so rules on handle calls do
    // not reach them.
    if (handle >= kTrackedHandles) return;
    uint8_t i = 0;
    for (; name[i] && i + 1 < kNameSize; ++i) names_[handle][i] = name[i];
    names_[handle][i] = 0;
}

void HandleNames::closed(uint16_t handle) {
    if (handle < kTrackedHandles) names_[handle][0] = 0;
}

const char* HandleNames::nameOf(uint16_t handle) const {
    return handle < kTrackedHandles ? names_[handle] : "";
}

void fileNameOnly(const char* path, char (&out)[kNameSize]) {
    const char* start = path;
    for (const char* p = path; *p; ++p) {
        // The colon counts as a separator, so "C:KEYS.TXT" gives "KEYS.TXT".
        if (*p == '\\' || *p == '/' || *p == ':') start = p + 1;
    }
    uint8_t i = 0;
    for (; start[i] && i + 1 < kNameSize; ++i) out[i] = scenario::upperAscii(start[i]);
    out[i] = 0;
    // Characters left over mean the name was cut; emptying it keeps the shortened form from
    // matching a rule for another file.
    if (start[i]) out[0] = 0;
}
