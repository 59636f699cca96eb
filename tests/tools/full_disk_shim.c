/* A full disk for one process, loaded with LD_PRELOAD: once FULL_DISK_AFTER bytes have
 * gone into regular files, every further write to one fails with ENOSPC, as on a disk
 * that has run full. Standard output and error to a terminal or pipe are not touched. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static long long written;

ssize_t write(int fd, const void* buffer, size_t count) {
    static ssize_t (*real_write)(int, const void*, size_t);
    if (!real_write) real_write = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const char* limit = getenv("FULL_DISK_AFTER");
    struct stat info;
    if (limit && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        long long left = atoll(limit) - written;
        if (left <= 0) {
            errno = ENOSPC;
            return -1;
        }
        if ((long long)count > left) count = (size_t)left;
        ssize_t n = real_write(fd, buffer, count);
        if (n > 0) written += n;
        return n;
    }
    return real_write(fd, buffer, count);
}
