// The F1 info box.
#pragma once

// Draws the box over the current screen.
void showInfoBox();
