// memcpy, memset, memmove and memcmp, which the compiler calls even in freestanding
// code, and memchr, the core's byte search (common/memory_search.h). Built with bulk
// memory, the builtins become the memory.copy and memory.fill instructions (memory.copy
// allows overlap), never calls back into these routines.
#include <stddef.h>
#include <stdint.h>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
    __builtin_memmove(destination, source, count);
    return destination;
}

void* memmove(void* destination, const void* source, size_t count) {
    __builtin_memmove(destination, source, count);
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    __builtin_memset(destination, value, count);
    return destination;
}

int memcmp(const void* a, const void* b, size_t count) {
    const uint8_t* x = static_cast<const uint8_t*>(a);
    const uint8_t* y = static_cast<const uint8_t*>(b);
    for (size_t i = 0; i < count; ++i)
        if (x[i] != y[i]) return x[i] - y[i];
    return 0;
}

void* memchr(const void* bytes, int value, size_t count) {
    const uint8_t* at = static_cast<const uint8_t*>(bytes);
    for (; count != 0; --count, ++at)
        if (*at == static_cast<uint8_t>(value)) return const_cast<uint8_t*>(at);
    return nullptr;
}

}  // extern "C"
