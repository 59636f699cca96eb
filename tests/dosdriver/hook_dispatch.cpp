// The state shared with the entry stubs, and the one C++ entry they call.
#include "dos_hook.h"
#include "hook_frame.h"
#include "keyboard_hook.h"

extern "C" {
HookFrame hookFrame;
uint32_t oldInt16;
uint32_t oldInt21;

uint8_t hookDispatch() {
    if (hookFrame.vector == 0x16) {
        hookFrame.chainTo = oldInt16;
        return keyboardHook(hookFrame);
    }
    hookFrame.chainTo = oldInt21;
    return dosHook(hookFrame);
}
}
