// Reading one key; Ctrl-Break leaves 0000h in the buffer and its BIOS flag set.
#include "app/read_key.h"

#include "platform/key_codes.h"
#include "platform/platform.h"

uint16_t readKey() {
    const uint16_t key = biosReadKey();
    if (key == kKeyCtrlBreak) invokeCtrlBreak();
    return key;
}
