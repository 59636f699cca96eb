// memchr, the byte search, which the DOS build provides beside memcpy
// (platform/dos/memory_routines.cpp) and the host's C library has. Declared here rather
// than taken as a compiler builtin: the builtin is called with the C calling convention,
// which in the DOS build is not the one every routine is compiled with.
#pragma once
#include <stddef.h>

extern "C" void* memchr(const void* bytes, int value, size_t count);
