/* A full disk for one process, loaded with LD_PRELOAD: once FULL_DISK_AFTER bytes have
 * gone into regular files, every further write to one fails with ENOSPC, as on a disk
 * that has run full. Standard output and error to a terminal or pipe are not touched.
 * With FAIL_RENAME set, renaming fails as on a folder the user may not write to (which
 * root, running the tests, otherwise may). */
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

int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned int flags) {
    static int (*real_renameat2)(int, const char*, int, const char*, unsigned int);
    if (getenv("FAIL_RENAME")) {
        errno = EACCES;
        return -1;
    }
    if (!real_renameat2) real_renameat2 = (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    return real_renameat2(olddirfd, oldpath, newdirfd, newpath, flags);
}
