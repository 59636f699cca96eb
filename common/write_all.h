// Writing a run of bytes to a file the way every writer of the program must: a count
// smaller than asked is a failure, and nothing is issued for an empty run, since on DOS a
// write of zero bytes cuts the file.
#pragma once
#include <stdint.h>

#include "platform/platform.h"

// True when all `count` bytes went out (at once, for 0).
bool writeAll(FileHandle file, const uint8_t* bytes, uint16_t count);
