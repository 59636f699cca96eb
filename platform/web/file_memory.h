// Memory for the files' bytes: blocks of powers of two above the module's static data,
// taken back and handed out again, growing the module's memory when none is free.
#pragma once
#include <stdint.h>

namespace web {

// A block of at least `size` bytes, or nullptr; `capacity` is what it really holds.
uint8_t* allocateBlock(uint32_t size, uint32_t& capacity);
void freeBlock(uint8_t* block, uint32_t capacity);

}  // namespace web
