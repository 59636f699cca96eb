// The one pending status message: a code page 437 text that the cursor row shows until
// the next key. The program's control posts it from what a command returned; the list
// window draws it.
#pragma once
#include "common/counted_string.h"

struct StatusMessage {
    CountedString text;   // 1..67 bytes; nullptr when none is pending
};
