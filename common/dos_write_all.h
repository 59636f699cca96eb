// dosWrite as every writer of the program uses it, on both targets: a count smaller than
// asked is a failure, and nothing is issued for an empty run, since on DOS a write of zero
// bytes cuts the file.
#pragma once
#include <stdint.h>

#include "platform/platform.h"

// True when all `count` bytes went out (at once, for 0).
bool dosWriteAll(FileHandle file, const uint8_t* bytes, uint16_t count);
