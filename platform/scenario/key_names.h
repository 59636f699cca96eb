// The key names KEYS.TXT may use beside hex codes, and the US PC keyboard's key codes for
// typed characters.
#pragma once
#include <stdint.h>

namespace scenario {

// A name of KEYS.TXT: Esc Enter Space Tab ShiftTab Backspace Up Down Left Right Home End
// PgUp PgDn Ins Del F1..F12 CtrlBreak (any case), Ctrl-A..Ctrl-Z, or one printable ASCII
// character for the key that types it ("d", "D", "+"). False for any other word.
bool keyForName(const char* word, uint8_t length, uint16_t& key);

// The key code the BIOS gives for an ASCII character typed on its key, control
// characters (Ctrl-letters, Esc, Tab, Enter, Backspace) included; false for none.
bool keyForCharacter(uint8_t ascii, uint16_t& key);
// The scan code of the key that types the printable ASCII character; 0 for none.
uint8_t scanCodeForCharacter(uint8_t ascii);

}  // namespace scenario
