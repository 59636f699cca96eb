#include "programs/tessarix-scan/safe_write.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// The permissions a new file at `path` gets: those of the file it replaces, so that a
// catalogue kept private stays so, else what a new file would have.
mode_t modeFor(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The whole text in a new file beside `path` with `mode`, flushed to the disk; its name,
// or empty.
std::string writeTemporary(const std::string& path, const std::string& text, mode_t mode,
                           std::string& error) {
    std::string name = path + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot create a file beside it: " + std::string(strerror(errno));
        return {};
    }
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        error = strerror(saved);
        ::unlink(name.c_str());
        return {};
    }
    return name;
}

bool moveInto(const std::string& temporary, const std::string& path, std::string& error) {
    if (::rename(temporary.c_str(), path.c_str()) == 0) return true;
    error = strerror(errno);
    ::unlink(temporary.c_str());
    return false;
}

// The file at `path` copied, the same safe way and with its permissions, to `path`.BAK.
bool keepBackup(const std::string& path, mode_t mode, std::string& error) {
    const std::string backup = path + ".BAK";
    std::string old;
    if (!readWhole(path, old)) {
        error = "cannot read it to keep it as " + backup;
        return false;
    }
    const std::string temporary = writeTemporary(backup, old, mode, error);
    if (temporary.empty() || !moveInto(temporary, backup, error)) {
        error = backup + ": " + error;
        return false;
    }
    return true;
}

}  // namespace

bool replaceFile(const std::string& path, const std::string& text, bool backup, std::string& error) {
    const mode_t mode = modeFor(path);
    const std::string temporary = writeTemporary(path, text, mode, error);
    if (temporary.empty()) return false;
    struct stat info;
    if (backup && ::stat(path.c_str(), &info) == 0 && !keepBackup(path, mode, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    return moveInto(temporary, path, error);
}

bool writeStandardOutput(const std::string& text) { return writeAll(STDOUT_FILENO, text); }

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    bytes = buffer.str();
    return !file.bad();
}
