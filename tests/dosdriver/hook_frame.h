// The caller's registers as a hook sees them, and the state the entry stubs and C++ share.
#pragma once
#include <stddef.h>
#include <stdint.h>
#include "hook_frame_layout.h"

struct HookFrame {
    uint32_t eax, ebx, ecx, edx, esi, edi, ebp, esp;
    uint16_t ds, es, fs, gs, ss;
    uint16_t flags;
    uint16_t entryFlags;
    uint8_t vector;
    uint8_t busy;
    uint8_t handled;
    uint8_t padding[3];
    uint32_t chainTo;
};

static_assert(offsetof(HookFrame, eax) == HF_EAX && offsetof(HookFrame, ebx) == HF_EBX &&
              offsetof(HookFrame, ecx) == HF_ECX && offsetof(HookFrame, edx) == HF_EDX &&
              offsetof(HookFrame, esi) == HF_ESI && offsetof(HookFrame, edi) == HF_EDI &&
              offsetof(HookFrame, ebp) == HF_EBP && offsetof(HookFrame, esp) == HF_ESP);
static_assert(offsetof(HookFrame, ds) == HF_DS && offsetof(HookFrame, es) == HF_ES &&
              offsetof(HookFrame, fs) == HF_FS && offsetof(HookFrame, gs) == HF_GS &&
              offsetof(HookFrame, ss) == HF_SS);
static_assert(offsetof(HookFrame, flags) == HF_FLAGS && offsetof(HookFrame, entryFlags) == HF_ENTRY_FLAGS &&
              offsetof(HookFrame, vector) == HF_VECTOR && offsetof(HookFrame, busy) == HF_BUSY &&
              offsetof(HookFrame, handled) == HF_HANDLED && offsetof(HookFrame, chainTo) == HF_CHAIN &&
              sizeof(HookFrame) == HF_SIZE);

inline constexpr uint16_t kCarryFlag = 0x0001;
inline constexpr uint16_t kZeroFlag = 0x0040;

inline uint16_t low16(uint32_t reg) { return static_cast<uint16_t>(reg); }
inline uint8_t high8(uint32_t reg) { return static_cast<uint8_t>(reg >> 8); }
inline void setLow16(uint32_t& reg, uint16_t value) { reg = (reg & 0xFFFF0000u) | value; }

extern "C" {
extern HookFrame hookFrame;
extern uint32_t oldInt16;  // offset in the low half, segment in the high half
extern uint32_t oldInt21;
void int16Entry();
void int21Entry();
// Called by the entry stubs on the driver's own stack: nonzero when the hook answered the call.
uint8_t hookDispatch();
}
