// Where the 80x25 text screen goes in a terminal window of any size.
#pragma once
#include <stdint.h>

#include <string>

namespace terminal {

struct TerminalLayout {
    bool fits;  // the window holds the whole 80x25 screen
    int top;    // window row and column of the screen's top left cell
    int left;
    std::string message;  // shown instead of the screen when it does not fit
    int messageRow;
    int messageColumn;
};

// Centred when the window is larger; the size message when it is smaller.
TerminalLayout terminalLayout(int rows, int columns);

// While the window is too small the menu cannot be seen, so only the keys that end it
// are passed on; everything else waits until the screen fits again.
bool keyPassesWhileTooSmall(uint16_t key);

}  // namespace terminal
