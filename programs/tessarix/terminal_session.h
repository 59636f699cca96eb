// The ncurses side of the terminal menu: started at the first key wait, it shows the
// machine's text screen and turns the keys typed into BIOS key codes.
#pragma once
#include <stdint.h>

namespace terminal {

// Opens the terminal screen unless it is open already; throws std::runtime_error when
// the terminal cannot be used.
void startTerminal();
bool terminalStarted();
void stopTerminal();

// Draws the machine's whole 80x25 screen and its cursor, as one frame.
void drawMachineScreen();
// Waits for a key the program knows how to receive; redraws on resize meanwhile.
uint16_t waitForKey();

}  // namespace terminal
