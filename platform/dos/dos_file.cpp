// File services on INT 21h: open, read, seek, close, create, write, delete, rename.
// DOS reports failure with CF set and the error code in AX.
#include "platform/platform.h"

namespace {

// DS:DX, DS:DI and friends take the pointer's offset: the .COM's one segment is DS=ES.
inline uint16_t offsetOf(const void* pointer) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(pointer));
}

// AH=3Ch and AH=3Dh: a name in DS:DX in, a handle in AX out.
bool openWith(uint16_t function, uint16_t attributes, const char* name, FileHandle& handle) {
    bool failed;
    uint16_t ax = function;
    asm volatile("int $0x21\n\tcld"
                 : "+a"(ax), "=@ccc"(failed)
                 : "c"(attributes), "d"(offsetOf(name))
                 : "memory");
    handle = ax;
    return !failed;
}

// AH=3Fh and AH=40h: handle in BX, count in CX, buffer in DS:DX; AX is the count moved.
bool transfer(uint16_t function, FileHandle handle, const void* buffer, uint16_t count,
              uint16_t& moved) {
    bool failed;
    uint16_t ax = function;
    asm volatile("int $0x21\n\tcld"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(handle), "c"(count), "d"(offsetOf(buffer))
                 : "memory");
    moved = failed ? 0 : ax;
    return !failed;
}

}  // namespace

bool dosOpenRead(const char* name, FileHandle& handle) {
    return openWith(0x3D00, 0, name, handle);   // AL=0: read only
}

bool dosCreate(const char* name, FileHandle& handle) {
    return openWith(0x3C00, 0, name, handle);   // CX=0: normal attributes
}

bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got) {
    return transfer(0x3F00, handle, buffer, maxCount, got);
}

bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written) {
    return transfer(0x4000, handle, bytes, count, written);
}

bool dosSeekEnd(FileHandle handle, uint32_t& size) {
    bool failed;
    uint16_t ax = 0x4202;   // AL=2: relative to the end, CX:DX = 0
    uint16_t dx = 0;
    asm volatile("int $0x21\n\tcld"
                 : "+a"(ax), "+d"(dx), "=@ccc"(failed)
                 : "b"(handle), "c"(0));
    size = (static_cast<uint32_t>(dx) << 16) | ax;
    return !failed;
}

bool dosClose(FileHandle handle) {
    bool failed;
    uint16_t ax = 0x3E00;
    asm volatile("int $0x21\n\tcld" : "+a"(ax), "=@ccc"(failed) : "b"(handle));
    return !failed;
}

DosError dosDelete(const char* name) {
    bool failed;
    uint16_t ax = 0x4100;
    asm volatile("int $0x21\n\tcld"
                 : "+a"(ax), "=@ccc"(failed)
                 : "d"(offsetOf(name))
                 : "memory");
    return failed ? ax : 0;
}

DosError dosRename(const char* oldName, const char* newName) {
    bool failed;
    uint16_t ax = 0x5600;
    // The new name is read from ES:DI; ES equals DS in a .COM, but make sure.
    asm volatile("pushw %%es\n\t"
                 "pushw %%ds\n\t"
                 "popw %%es\n\t"
                 "int $0x21\n\t"
                 "popw %%es\n\t"
                 "cld"
                 : "+a"(ax), "=@ccc"(failed)
                 : "d"(offsetOf(oldName)), "D"(offsetOf(newName))
                 : "memory");
    return failed ? ax : 0;
}
