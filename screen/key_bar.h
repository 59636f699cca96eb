// The two key-bar rows at the bottom of the main screen.
#pragma once

// Writes the key-bar text, every label dimmed; updateKeyBar lights them.
void drawKeyBarText();
