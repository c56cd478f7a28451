/* Makes real file calls fail, for tests of what the game does on a full or failing disk.
 * Loaded with LD_PRELOAD; it does nothing unless told by the environment:
 *   WRENHOLT_FAULT_PATH   files whose path holds this text (required)
 *   WRENHOLT_FAULT_CALLS  which calls fail, comma separated: write (write, pwrite), sync (fsync,
 *                         fdatasync), open (opening such a file), stat (stat, lstat, access)
 *   WRENHOLT_FAULT_ERRNO  ENOSPC (default), EIO, EACCES or EROFS
 *   WRENHOLT_FAULT_SKIP   so many such calls pass first (default 0)
 *   WRENHOLT_FAULT_COUNT  then so many fail (default: every one after)
 *   WRENHOLT_FAULT_WHILE  instead of SKIP and COUNT: calls fail while this file exists
 *   WRENHOLT_FAULT_ROOM   writes fail only where they would end past so many bytes of the file,
 *                         as a volume with that much room for it */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

enum { kWrite = 1, kSync = 2, kOpen = 4, kStat = 8 };
enum { kMaxFd = 4096 };

static const char* path_text;
static const char* while_file;
static int calls, fault_errno = ENOSPC;
static long skip, count = -1, seen, room = -1;
static unsigned char tracked[kMaxFd];

typedef int (*access_fn)(const char*, int);
typedef int (*open_fn)(const char*, int, ...);
typedef int (*openat_fn)(int, const char*, int, ...);
typedef int (*close_fn)(int);
typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef ssize_t (*pwrite_fn)(int, const void*, size_t, off_t);
typedef int (*sync_fn)(int);
typedef int (*stat_fn)(const char*, struct stat*);
typedef int (*stat64_fn)(const char*, struct stat64*);

static access_fn real_access;

/* The POSIX way to take a function from dlsym. */
#define NEXT(fn, name) (*(void**)(&(fn)) = dlsym(RTLD_NEXT, name))

static int ready;

/* Run before any call is looked at: other libraries' constructors may call in before ours. */
__attribute__((constructor)) static void setup(void) {
    if (ready) return;
    ready = 1;
    NEXT(real_access, "access");
    path_text = getenv("WRENHOLT_FAULT_PATH");
    if (!path_text || !*path_text) path_text = NULL;
    const char* c = getenv("WRENHOLT_FAULT_CALLS");
    if (c) {
        if (strstr(c, "write")) calls |= kWrite;
        if (strstr(c, "sync")) calls |= kSync;
        if (strstr(c, "open")) calls |= kOpen;
        if (strstr(c, "stat")) calls |= kStat;
    }
    const char* e = getenv("WRENHOLT_FAULT_ERRNO");
    if (e && !strcmp(e, "EIO")) fault_errno = EIO;
    if (e && !strcmp(e, "EACCES")) fault_errno = EACCES;
    if (e && !strcmp(e, "EROFS")) fault_errno = EROFS;
    if (getenv("WRENHOLT_FAULT_SKIP")) skip = atol(getenv("WRENHOLT_FAULT_SKIP"));
    if (getenv("WRENHOLT_FAULT_COUNT")) count = atol(getenv("WRENHOLT_FAULT_COUNT"));
    while_file = getenv("WRENHOLT_FAULT_WHILE");
    if (getenv("WRENHOLT_FAULT_ROOM")) room = atol(getenv("WRENHOLT_FAULT_ROOM"));
}

static int matches(const char* path) {
    setup();
    return path_text && path && strstr(path, path_text);
}

/* Whether this call of a faulted kind fails now. */
static int fails(int kind) {
    if (!(calls & kind)) return 0;
    if (while_file) return real_access(while_file, F_OK) == 0;
    long n = seen++;
    return n >= skip && (count < 0 || n < skip + count);
}

static int fd_fails(int fd, int kind) {
    setup();
    return fd >= 0 && fd < kMaxFd && tracked[fd] && fails(kind);
}

/* A write of n bytes at `at` that finds no room. */
static int write_fails(int fd, off_t at, size_t n) {
    setup();
    if (room >= 0 && at + (off_t)n <= room) return 0;
    return fd_fails(fd, kWrite);
}

static void track(int fd, const char* path) {
    if (fd >= 0 && fd < kMaxFd) tracked[fd] = matches(path);
}

#define REAL(name, type) \
    static type real;    \
    if (!real) NEXT(real, name)

static int open_with(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
    if (matches(path) && fails(kOpen)) {
        errno = fault_errno;
        return -1;
    }
    int fd;
    if (dirfd == -1) {
        static open_fn real;
        if (!real) NEXT(real, name);
        fd = real(path, flags, mode);
    } else {
        REAL("openat", openat_fn);
        fd = real(dirfd, path, flags, mode);
    }
    track(fd, path);
    return fd;
}

static mode_t mode_of(int flags, va_list ap) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(ap, int) : 0;
}

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = mode_of(flags, ap);
    va_end(ap);
    return open_with("open", -1, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = mode_of(flags, ap);
    va_end(ap);
    return open_with("open64", -1, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    mode_t mode = mode_of(flags, ap);
    va_end(ap);
    return open_with("openat", dirfd, path, flags, mode);
}

int close(int fd) {
    REAL("close", close_fn);
    if (fd >= 0 && fd < kMaxFd) tracked[fd] = 0;
    return real(fd);
}

ssize_t write(int fd, const void* buf, size_t n) {
    REAL("write", write_fn);
    if (write_fails(fd, room >= 0 ? lseek(fd, 0, SEEK_CUR) : 0, n)) {
        errno = fault_errno;
        return -1;
    }
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
    REAL("pwrite", pwrite_fn);
    if (write_fails(fd, at, n)) {
        errno = fault_errno;
        return -1;
    }
    return real(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t at) {
    REAL("pwrite64", pwrite_fn);
    if (write_fails(fd, at, n)) {
        errno = fault_errno;
        return -1;
    }
    return real(fd, buf, n, at);
}

int fsync(int fd) {
    REAL("fsync", sync_fn);
    if (fd_fails(fd, kSync)) {
        errno = fault_errno;
        return -1;
    }
    return real(fd);
}

int fdatasync(int fd) {
    REAL("fdatasync", sync_fn);
    if (fd_fails(fd, kSync)) {
        errno = fault_errno;
        return -1;
    }
    return real(fd);
}

#define STAT_CALL(name, type, fn)            \
    int name(const char* path, type* st) {   \
        REAL(#name, fn);                     \
        if (matches(path) && fails(kStat)) { \
            errno = fault_errno;             \
            return -1;                       \
        }                                    \
        return real(path, st);               \
    }

STAT_CALL(stat, struct stat, stat_fn)
STAT_CALL(stat64, struct stat64, stat64_fn)
STAT_CALL(lstat, struct stat, stat_fn)
STAT_CALL(lstat64, struct stat64, stat64_fn)

int access(const char* path, int mode) {
    if (matches(path) && fails(kStat)) {
        errno = fault_errno;
        return -1;
    }
    return real_access(path, mode);
}
