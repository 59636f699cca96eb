// The loaded INI text with the current marks put in, written piece by piece to a file.
#pragma once
#include <stdint.h>

#include "catalog/catalog.h"
#include "platform/platform.h"

// Writes the IniBuffer up to storedEnd, with the run of "!" after each entry's header
// bracket replaced by its MarkerLevel. `bytesWritten` counts every byte handed to
// dosWrite. False when a write fails or falls short, or a header bracket is not found.
bool writeMarkedCopy(const Catalog& catalog, FileHandle file, uint16_t& bytesWritten);
