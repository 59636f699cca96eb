// The two key-bar rows at the bottom of the main screen.
#pragma once
#include "browse/visible_list.h"
#include "catalog/catalog.h"

// Writes the key-bar text, every label dimmed; updateKeyBar lights them.
void drawKeyBarText();
// Lights the key labels that apply to the current state.
void updateKeyBar(const Catalog& catalog, const Browser& browser);
