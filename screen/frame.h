// Framed boxes with a shadow and a bracketed title, for the main frame and the info box.
#pragma once
#include <stdint.h>

#include "common/counted_string.h"

// Where a box sits: its top row and left column, its height and width with the borders.
// Four bytes, so that it travels in one register.
struct FrameBox {
    uint8_t top, left, height, width;
};

// A box with its borders, a two-cell shadow on the right and one row of shadow below,
// and the title in brackets centred on the top border.
void drawFrame(FrameBox box, CountedString title);
