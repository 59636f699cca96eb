// Reading one key.
#pragma once
#include <stdint.h>

// Waits for a key; Ctrl-Break's 0000h also runs interrupt 1Bh once to clear the BIOS flag.
uint16_t readKey();
