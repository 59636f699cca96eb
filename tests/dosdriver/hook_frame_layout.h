// Byte offsets of the interrupted caller's state saved by the hook entry stubs; shared by the asm and C++.
#pragma once

#define HF_EAX 0
#define HF_EBX 4
#define HF_ECX 8
#define HF_EDX 12
#define HF_ESI 16
#define HF_EDI 20
#define HF_EBP 24
#define HF_ESP 28
#define HF_DS 32
#define HF_ES 34
#define HF_FS 36
#define HF_GS 38
#define HF_SS 40
#define HF_FLAGS 42       /* the caller's flags in the INT frame; written back when the hook answers */
#define HF_ENTRY_FLAGS 44 /* the flags register on entry; put back before chaining */
#define HF_VECTOR 46      /* 16h or 21h: which entry stub was taken */
#define HF_BUSY 47        /* nonzero while a hook runs: nested calls go straight to the old handler */
#define HF_HANDLED 48     /* what hookDispatch answered */
#define HF_CHAIN 52       /* far address to continue at when the hook does not answer */
#define HF_SIZE 56

#define HOOK_STACK_SIZE 2048
