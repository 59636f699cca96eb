// DOS file calls on the web: the files of web_files.h, with DOS's handle numbers and
// error codes, a write of zero bytes that cuts the file, and the fault rules of
// FAULTS.TXT applied before each call, as on the host. A file deleted or renamed while
// open stays with its handle, as a file does on the host.
#include "platform/web/web_files.h"

#include "platform/platform.h"
#include "platform/scenario/control_lexer.h"
#include "platform/web/file_memory.h"
#include "platform/web/web_machine.h"

namespace web {

namespace {

using scenario::FaultOp;

constexpr DosError kAccessDenied = 5;
constexpr FileHandle kFirstFileHandle = 5;   // 0..4 are DOS's standard handles
constexpr FileHandle kHandleTableSize = 20;  // the PSP's default handle table

struct Handle {
    File* file;  // nullptr: the handle is free
    bool writable;
    uint32_t position;
    char name[kNameSize];  // as opened or created, for the fault rules
};

File files[kMaxFiles];
Handle handles[kHandleTableSize];

uint8_t lengthOf(const char* name) {
    uint8_t length = 0;
    while (name[length] != 0 && length < 255) ++length;
    return length;
}

// An 8.3 name: up to 8 characters, optionally a dot and up to 3 more, no path.
bool isShortName(const char* name) {
    uint8_t base = 0, extension = 0;
    bool dot = false;
    for (const char* p = name; *p; ++p) {
        const char c = *p;
        if (c == '.' && !dot) {
            dot = true;
            continue;
        }
        if (c <= ' ' || c == '.' || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?') return false;
        if (++(dot ? extension : base) > (dot ? 3 : 8)) return false;
    }
    return base > 0;
}

void copyName(char* to, const char* from) {
    uint8_t i = 0;
    for (; from[i] != 0 && i + 1 < kNameSize; ++i) to[i] = scenario::upperAscii(from[i]);
    to[i] = 0;
}

bool sameName(const char* a, const char* b) { return scenario::sameWordIgnoringCase(a, b); }

File* freeSlot() {
    for (File& file : files)
        if (!file.used) return &file;
    return nullptr;
}

void release(File* file) {
    freeBlock(file->data, file->capacity);
    *file = File{};
}

// Takes the file out of the folder; its bytes live on while a handle holds it.
void unlink(File* file) {
    file->name[0] = 0;
    if (file->openHandles == 0) release(file);
}

bool makeRoom(File* file, uint32_t size) {
    if (size <= file->capacity) return true;
    uint32_t capacity = 0;
    uint8_t* block = allocateBlock(size, capacity);
    if (!block) return false;
    if (file->size != 0) __builtin_memmove(block, file->data, file->size);
    freeBlock(file->data, file->capacity);
    file->data = block;
    file->capacity = capacity;
    return true;
}

Handle* handleOf(FileHandle handle) {
    if (handle < kFirstFileHandle || handle >= kHandleTableSize) return nullptr;
    return handles[handle].file ? &handles[handle] : nullptr;
}

// DOS hands out the lowest free handle.
bool freeHandle(FileHandle& handle) {
    for (FileHandle h = kFirstFileHandle; h < kHandleTableSize; ++h) {
        if (handles[h].file) continue;
        handle = h;
        return true;
    }
    return false;
}

void open(File* file, const char* name, bool writable, FileHandle handle) {
    handles[handle] = Handle{file, writable, 0, {}};
    copyName(handles[handle].name, name);
    ++file->openHandles;
}

}  // namespace

File* fileSlot(uint8_t index) { return index < kMaxFiles ? &files[index] : nullptr; }

File* findFile(const char* name) {
    for (File& file : files)
        if (file.used && file.name[0] != 0 && sameName(file.name, name)) return &file;
    return nullptr;
}

File* addFile(const char* name, uint32_t size) {
    if (!isShortName(name)) return nullptr;
    if (File* old = findFile(name)) unlink(old);
    File* file = freeSlot();
    if (!file) return nullptr;
    *file = File{};
    file->used = true;
    if (!makeRoom(file, size == 0 ? 1 : size)) {  // even an empty file has its block
        *file = File{};
        return nullptr;
    }
    copyName(file->name, name);
    file->size = size;
    return file;
}

const scenario::FaultRule* faultFor(scenario::FaultOp op, const char* name) {
    scenario::FaultRules& rules = faultRules();
    return scenario::faultFor(rules.rules, rules.count, op, name, lengthOf(name));
}

scenario::WriteFault writeFaultFor(const char* name) {
    scenario::FaultRules& rules = faultRules();
    return scenario::writeFaultFor(rules.rules, rules.count, name, lengthOf(name));
}

}  // namespace web

using web::File;

bool dosOpenRead(const char* name, FileHandle& handle) {
    if (web::faultFor(web::FaultOp::Open, name)) return false;
    File* file = web::findFile(name);
    if (!file || !web::freeHandle(handle)) return false;
    web::open(file, name, false, handle);
    return true;
}

// Without a free handle nothing is created or cut.
bool dosCreate(const char* name, FileHandle& handle) {
    if (web::faultFor(web::FaultOp::Create, name) || !web::freeHandle(handle)) return false;
    File* file = web::findFile(name);
    if (!file) file = web::addFile(name, 0);
    if (!file) return false;
    file->size = 0;
    web::open(file, name, true, handle);
    return true;
}

bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got) {
    web::Handle* h = web::handleOf(handle);
    if (!h || web::faultFor(web::FaultOp::Read, h->name)) return false;
    // Another handle may have cut the file below this one's position.
    const uint32_t left = h->file->size > h->position ? h->file->size - h->position : 0;
    got = static_cast<uint16_t>(left < maxCount ? left : maxCount);
    if (got != 0) __builtin_memmove(buffer, h->file->data + h->position, got);
    h->position += got;
    return true;
}

bool dosSeekEnd(FileHandle handle, uint32_t& size) {
    web::Handle* h = web::handleOf(handle);
    if (!h || web::faultFor(web::FaultOp::Seek, h->name)) return false;
    h->position = h->file->size;
    size = h->position;
    return true;
}

bool dosClose(FileHandle handle) {
    web::Handle* h = web::handleOf(handle);
    if (!h) return false;
    // A failed close has no effect, so the handle stays open.
    if (web::faultFor(web::FaultOp::Close, h->name)) return false;
    File* file = h->file;
    *h = web::Handle{};
    if (--file->openHandles == 0 && file->name[0] == 0) web::release(file);
    return true;
}

bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written) {
    web::Handle* h = web::handleOf(handle);
    if (!h) return false;
    const scenario::WriteFault fault = web::writeFaultFor(h->name);
    if (fault.failure) return false;
    const bool halved = fault.halved, lied = fault.lied;
    if (!h->writable) return false;
    File* file = h->file;
    if (count == 0) {  // DOS cuts the file at the current position
        file->size = h->position;
        written = 0;
        return true;
    }
    const uint16_t toWrite = halved || lied ? count / 2 : count;
    const uint32_t end = h->position + toWrite;
    if (!web::makeRoom(file, end)) return false;
    if (toWrite != 0) __builtin_memmove(file->data + h->position, bytes, toWrite);
    h->position = end;
    if (end > file->size) file->size = end;
    written = lied ? count : toWrite;  // a lying disk reports everything as stored
    return true;
}

DosError dosDelete(const char* name) {
    if (const auto* rule = web::faultFor(web::FaultOp::Delete, name)) return rule->error;
    File* file = web::findFile(name);
    if (!file) return kDosFileNotFound;
    web::unlink(file);
    return 0;
}

DosError dosRename(const char* oldName, const char* newName) {
    if (const auto* rule = web::faultFor(web::FaultOp::Rename, oldName)) return rule->error;
    File* file = web::findFile(oldName);
    if (!file) return kDosFileNotFound;
    if (web::findFile(newName) || !web::isShortName(newName)) return web::kAccessDenied;
    web::copyName(file->name, newName);
    return 0;
}

// The page's files are as written the moment a call returns.
void dosFlushDisk() {}
