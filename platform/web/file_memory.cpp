// Free blocks are kept in one list per size, linked through their first bytes. Files
// are few and a save replaces one file by another of about its size, so a block is
// soon used again and nothing is ever joined or split.
#include "platform/web/file_memory.h"

#include <stddef.h>

extern "C" unsigned char __heap_base;  // where wasm-ld ends the static data

namespace web {

namespace {

constexpr uint8_t kSmallestShift = 10;  // 1 KB
constexpr uint8_t kLargestShift = 31;
constexpr uint32_t kPageSize = 65536;

uint8_t* freeBlocks[kLargestShift + 1];
uintptr_t heapEnd = 0;

uint8_t shiftFor(uint32_t size) {
    uint8_t shift = kSmallestShift;
    while (shift < kLargestShift && (uint32_t{1} << shift) < size) ++shift;
    return shift;
}

// Makes the module's memory reach `end`.
bool reach(uintptr_t end) {
    const uintptr_t have = __builtin_wasm_memory_size(0) * kPageSize;
    if (end <= have) return true;
    const size_t pages = (end - have + kPageSize - 1) / kPageSize;
    return __builtin_wasm_memory_grow(0, pages) != static_cast<size_t>(-1);
}

}  // namespace

uint8_t* allocateBlock(uint32_t size, uint32_t& capacity) {
    const uint8_t shift = shiftFor(size);
    capacity = uint32_t{1} << shift;
    if (uint8_t* block = freeBlocks[shift]) {
        freeBlocks[shift] = *reinterpret_cast<uint8_t**>(block);
        return block;
    }
    if (heapEnd == 0) heapEnd = (reinterpret_cast<uintptr_t>(&__heap_base) + 15) & ~uintptr_t{15};
    if (heapEnd + capacity < heapEnd || !reach(heapEnd + capacity)) return nullptr;
    uint8_t* block = reinterpret_cast<uint8_t*>(heapEnd);
    heapEnd += capacity;
    return block;
}

void freeBlock(uint8_t* block, uint32_t capacity) {
    if (!block) return;
    const uint8_t shift = shiftFor(capacity);
    *reinterpret_cast<uint8_t**>(block) = freeBlocks[shift];
    freeBlocks[shift] = block;
}

}  // namespace web
