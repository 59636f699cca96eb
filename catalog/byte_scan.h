// Skips over the bytes that need no attention four at a time: the loops of loading spend
// nearly all their time on printable ASCII, where no line end can hide.
#pragma once
#include <stdint.h>

inline constexpr uint32_t kHighBits = 0x80808080u;

// The first position in [at, stop) from which the next four bytes hold one below 0Eh
// (so all of NUL, LF and CR), or one with a bit of `alsoStopAt` (kHighBits or 0), or from
// which fewer than four bytes are left.
const uint8_t* skipPlainWords(const uint8_t* at, const uint8_t* stop, uint32_t alsoStopAt);
