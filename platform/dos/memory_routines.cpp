// memcpy, memset, memmove and memcmp, which GCC calls even in freestanding code, and
// memchr, the byte search of the line split.
// Every address of the program lies in its one 64 KB segment with ES=DS, so the
// 16-bit string instructions (SI, DI, CX) cover all of them.
#include <stddef.h>
#include <stdint.h>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
    void* d = destination;
    asm volatile("rep movsb" : "+D"(d), "+S"(source), "+c"(count) : : "memory");
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    void* d = destination;
    asm volatile("rep stosb" : "+D"(d), "+c"(count) : "a"(value) : "memory");
    return destination;
}

void* memmove(void* destination, const void* source, size_t count) {
    if (destination <= source) return memcpy(destination, source, count);
    // Overlap with the destination above: copy from the top down.
    void* d = static_cast<uint8_t*>(destination) + count - 1;
    const void* s = static_cast<const uint8_t*>(source) + count - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(count) : : "memory");
    return destination;
}

int memcmp(const void* a, const void* b, size_t count) {
    if (count == 0) return 0;
    // REPE CMPSB stops one byte past the first difference, or after the last byte.
    asm volatile("repe cmpsb" : "+S"(a), "+D"(b), "+c"(count) : : "memory");
    return static_cast<const uint8_t*>(a)[-1] - static_cast<const uint8_t*>(b)[-1];
}

// Kept out of line: one string search serves every caller.
[[gnu::noinline]] void* memchr(const void* bytes, int value, size_t count) {
    if (count == 0) return nullptr;
    // REPNE SCASB stops one byte past the match, or after the last byte.
    const void* at = bytes;
    bool found;
    asm volatile("repne scasb" : "+D"(at), "+c"(count), "=@ccz"(found) : "a"(value) : "memory");
    return found ? const_cast<uint8_t*>(static_cast<const uint8_t*>(at) - 1) : nullptr;
}

}  // extern "C"
