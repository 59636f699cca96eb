// Reading one key; Ctrl-Break leaves 0000h in the buffer and its BIOS flag set.
#include "app/program.h"
#include "platform/key_codes.h"

uint16_t readKey() {
    const uint16_t key = biosReadKey();
    if (key == kKeyCtrlBreak) invokeCtrlBreak();
    return key;
}
