// Far addresses of the interrupt handlers in interrupt_handlers.S, for dosSetVector.
#include "platform/dos/interrupt_call.h"
#include "platform/platform.h"

extern "C" {
// Code labels, not callable from C++: they end in IRET.
extern const uint8_t tessarixCtrlCEntry[];
extern const uint8_t tessarixCriticalErrorEntry[];
extern const uint8_t tessarixCtrlBreakEntry[];
}

namespace {

// A .COM is linked at offset 0 of its one segment, so a label's address is its offset in CS.
FarAddress inCodeSegment(const uint8_t* label) {
    uint16_t codeSegment;
    asm("movw %%cs, %0" : "=r"(codeSegment));
    return (static_cast<FarAddress>(codeSegment) << 16) | offsetOf(label);
}

}  // namespace

FarAddress ctrlCHandler() { return inCodeSegment(tessarixCtrlCEntry); }
FarAddress criticalErrorHandler() { return inCodeSegment(tessarixCriticalErrorEntry); }
FarAddress ctrlBreakHandler() { return inCodeSegment(tessarixCtrlBreakEntry); }
