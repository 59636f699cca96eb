// DOS file calls on the host: files in the current directory, with DOS's handle numbers,
// error codes, zero-byte write and read-only attribute, and the fault rules applied
// before each call. Calls that change something can be recorded for the crash test.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/host/host_faults.h"
#include "platform/host/host_machine.h"
#include "platform/platform.h"

namespace {

using host::FaultOp;
using host::OpenFile;

constexpr DosError kPathNotFound = 3;
constexpr DosError kTooManyOpenFiles = 4;
constexpr DosError kAccessDenied = 5;
constexpr DosError kInvalidHandle = 6;

DosError dosErrorOf(int error) {
    switch (error) {
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    default: return kAccessDenied;
    }
}

// Every failing call leaves its code where tests can see it.
bool fail(DosError error) {
    host::machine().lastFileError = error;
    return false;
}
DosError failCode(DosError error) {
    host::machine().lastFileError = error;
    return error;
}

OpenFile* fileOf(FileHandle handle) {
    if (handle < host::kFirstFileHandle || handle >= host::kHandleTableSize) return nullptr;
    OpenFile& file = host::machine().handles[handle];
    return file.fd >= 0 ? &file : nullptr;
}

// DOS hands out the lowest free handle.
bool freeHandle(FileHandle& handle) {
    auto& handles = host::machine().handles;
    for (FileHandle h = host::kFirstFileHandle; h < host::kHandleTableSize; ++h)
        if (handles[h].fd < 0) {
            handle = h;
            return true;
        }
    return false;
}

bool isDirectory(const char* name) {
    struct stat info;
    return ::stat(name, &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const char* name) {
    struct stat info;
    return ::lstat(name, &info) == 0;
}

// A file without write permission stands for DOS's read-only attribute. The mode bit is
// looked at rather than access(), which says yes to root.
bool isReadOnly(const char* name) {
    struct stat info;
    return ::stat(name, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

void record(host::FileCall call) {
    host::HostMachine& m = host::machine();
    if (m.recordFileCalls) m.fileCalls.push_back(std::move(call));
}

bool openAs(const char* name, int flags, bool writable, FileHandle& handle) {
    FileHandle slot;
    if (!freeHandle(slot)) return fail(kTooManyOpenFiles);
    if (isDirectory(name)) return fail(kAccessDenied);
    const int fd = ::open(name, flags | O_CLOEXEC, 0644);
    if (fd < 0) return fail(dosErrorOf(errno));
    host::machine().handles[slot] = OpenFile{fd, writable, name};
    handle = slot;
    return true;
}

}  // namespace

bool dosOpenRead(const char* name, FileHandle& handle) {
    if (const host::FaultRule* rule = host::faultFor(FaultOp::Open, name)) return fail(rule->error);
    if (!openAs(name, O_RDONLY, false, handle)) return false;
    record({host::FileCallKind::Open, name});
    return true;
}

bool dosCreate(const char* name, FileHandle& handle) {
    if (const host::FaultRule* rule = host::faultFor(FaultOp::Create, name)) return fail(rule->error);
    if (isReadOnly(name)) return fail(kAccessDenied);  // DOS will not create over it
    if (!openAs(name, O_RDWR | O_CREAT | O_TRUNC, true, handle)) return false;
    record({host::FileCallKind::Create, name});
    return true;
}

bool dosRead(FileHandle handle, uint8_t* buffer, uint16_t maxCount, uint16_t& got) {
    OpenFile* file = fileOf(handle);
    if (!file) return fail(kInvalidHandle);
    if (const host::FaultRule* rule = host::faultFor(FaultOp::Read, file->name)) return fail(rule->error);
    size_t total = 0;
    while (total < maxCount) {
        const ssize_t n = ::read(file->fd, buffer + total, maxCount - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(dosErrorOf(errno));
        if (n == 0) break;
        total += static_cast<size_t>(n);
    }
    got = static_cast<uint16_t>(total);
    return true;
}

bool dosSeekEnd(FileHandle handle, uint32_t& size) {
    OpenFile* file = fileOf(handle);
    if (!file) return fail(kInvalidHandle);
    if (const host::FaultRule* rule = host::faultFor(FaultOp::Seek, file->name)) return fail(rule->error);
    const off_t end = ::lseek(file->fd, 0, SEEK_END);
    if (end < 0) return fail(dosErrorOf(errno));
    size = static_cast<uint32_t>(end);
    return true;
}

bool dosClose(FileHandle handle) {
    OpenFile* file = fileOf(handle);
    if (!file) return fail(kInvalidHandle);
    // A failed close has no effect, so the handle stays open.
    if (const host::FaultRule* rule = host::faultFor(FaultOp::Close, file->name)) {
        file->closeFailed = true;
        return fail(rule->error);
    }
    // Only a file written through the handle gets a new directory entry at the close.
    if (file->writable) record({host::FileCallKind::Close, file->name});
    ::close(file->fd);
    *file = OpenFile{};
    return true;
}

bool dosWrite(FileHandle handle, const uint8_t* bytes, uint16_t count, uint16_t& written) {
    OpenFile* file = fileOf(handle);
    if (!file) return fail(kInvalidHandle);
    if (count == 0) ++host::machine().zeroByteWrites;
    const scenario::WriteFault fault = host::writeFaultFor(file->name);
    if (fault.failure) return fail(fault.failure->error);
    const bool halved = fault.halved, lied = fault.lied;
    if (!file->writable) return fail(kAccessDenied);
    if (count == 0) {
        // DOS cuts the file at the current position.
        const off_t at = ::lseek(file->fd, 0, SEEK_CUR);
        if (at < 0 || ::ftruncate(file->fd, at) != 0) return fail(dosErrorOf(errno));
        written = 0;
        return true;
    }
    const uint16_t toWrite = halved || lied ? count / 2 : count;
    // Where the bytes go matters only to the crash test's record.
    const off_t at = host::machine().recordFileCalls ? ::lseek(file->fd, 0, SEEK_CUR) : 0;
    size_t total = 0;
    while (total < toWrite) {
        const ssize_t n = ::write(file->fd, bytes + total, toWrite - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? dosErrorOf(errno) : kAccessDenied);
        total += static_cast<size_t>(n);
    }
    written = lied ? count : static_cast<uint16_t>(total);
    if (total != 0)
        record({host::FileCallKind::Write,
                file->name,
                {},
                static_cast<uint32_t>(at),
                std::string(reinterpret_cast<const char*>(bytes), total)});
    return true;
}

DosError dosDelete(const char* name) {
    if (const host::FaultRule* rule = host::faultFor(FaultOp::Delete, name)) return failCode(rule->error);
    if (isDirectory(name) || isReadOnly(name)) return failCode(kAccessDenied);
    if (::unlink(name) != 0) return failCode(dosErrorOf(errno));
    record({host::FileCallKind::Delete, name});
    return 0;
}

DosError dosRename(const char* oldName, const char* newName) {
    if (const host::FaultRule* rule = host::faultFor(FaultOp::Rename, oldName)) return failCode(rule->error);
    if (!exists(oldName)) return failCode(kDosFileNotFound);
    if (exists(newName)) return failCode(kAccessDenied);  // renaming never replaces a file
    if (::rename(oldName, newName) != 0) return failCode(dosErrorOf(errno));
    record({host::FileCallKind::Rename, oldName, newName});
    return 0;
}

// The host's files are as written the moment a call returns; the flush only marks the
// point up to which the crash test takes everything as on disk.
void dosFlushDisk() {
    if (host::machine().flushLeftOut) return;
    record({host::FileCallKind::Flush, {}});
}
