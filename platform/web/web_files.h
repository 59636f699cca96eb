// The folder of the web platform: files in the module's memory, which the page fills
// before a run and reads afterwards.
#pragma once
#include <stdint.h>

namespace web {

inline constexpr uint8_t kMaxFiles = 24;
inline constexpr uint8_t kNameSize = 13;  // an 8.3 name and its NUL

struct File {
    char name[kNameSize];  // upper case; empty once deleted (kept while a handle holds it)
    bool used;
    uint8_t openHandles;
    uint8_t* data;
    uint32_t size;
    uint32_t capacity;
};

// The file slots, some of them free; a slot's file is in the folder when it is used
// and named.
File* fileSlot(uint8_t index);
// A new file of `size` bytes named `name` (an 8.3 name), replacing one of that name;
// nullptr when the name is no 8.3 name or no slot or memory is left. The caller fills
// its bytes.
File* addFile(const char* name, uint32_t size);
// The folder's file of that name (compared as DOS does, without regard to case).
File* findFile(const char* name);

}  // namespace web
