// Framed boxes with a shadow and a bracketed title, for the main frame and the info box.
#pragma once
#include <stdint.h>

#include "common/counted_string.h"

// A box with its borders, a two-cell shadow on the right and one row of shadow below,
// and the title in brackets centred on the top border.
void drawFrame(uint8_t top, uint8_t left, uint8_t height, uint8_t width, CountedString title);
