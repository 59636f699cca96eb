// The scroll bar in the main frame's right border.
#pragma once
#include "browse/visible_list.h"

// Column 75, rows 3..19: the frame's border line, or a track with the thumb.
void drawScrollBar(const Browser& browser);
