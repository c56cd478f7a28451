// SQLite's file layer with writes and syncs that fail on demand, for the save-file fuzzer: the
// store must keep a sound save through a full or failing disk, whatever the file held.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <new>

namespace wrenholt::fuzz {

struct WriteFaults {
    int firstFailing = -1;  // the index of the first write or sync that fails; -1: none fails
    int failing = 0;        // how many fail from there; 0: every one after
    int code = SQLITE_FULL;
    int seen = 0;

    bool failsNow() {
        const int n = seen++;
        return firstFailing >= 0 && n >= firstFailing &&
               (failing == 0 || n < firstFailing + failing);
    }
};

inline WriteFaults& writeFaults() {
    static WriteFaults faults;
    return faults;
}

namespace failing_vfs {

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the unix layer's file, just after this one
};

inline sqlite3_vfs*& realVfs() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
}

inline sqlite3_file* realOf(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

inline int close(sqlite3_file* f) {
    return realOf(f)->pMethods->xClose(realOf(f));
}
inline int read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return realOf(f)->pMethods->xRead(realOf(f), out, n, at);
}
inline int write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    if (writeFaults().failsNow()) return writeFaults().code;
    return realOf(f)->pMethods->xWrite(realOf(f), in, n, at);
}
inline int truncate(sqlite3_file* f, sqlite3_int64 size) {
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
inline int sync(sqlite3_file* f, int flags) {
    if (writeFaults().failsNow()) return SQLITE_IOERR_FSYNC;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
inline int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
inline int lock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
inline int unlock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
inline int checkReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
inline int fileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
inline int sectorSize(sqlite3_file* f) {
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
inline int deviceCharacteristics(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

inline int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
inline int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
inline void shmBarrier(sqlite3_file* f) {
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
inline int shmUnmap(sqlite3_file* f, int remove) {
    return realOf(f)->pMethods->xShmUnmap(realOf(f), remove);
}
inline int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return realOf(f)->pMethods->xFetch(realOf(f), at, n, out);
}
inline int unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return realOf(f)->pMethods->xUnfetch(realOf(f), at, p);
}

inline const sqlite3_io_methods kMethods = {
    3,
    close,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    unlock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    fetch,
    unfetch,
};

inline int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    std::memset(file->real, 0, static_cast<size_t>(realVfs()->szOsFile));
    int rc = realVfs()->xOpen(realVfs(), name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    (void)vfs;
    return rc;
}

}  // namespace failing_vfs

// Makes the failing layer SQLite's default, once.
inline void installFailingVfs() {
    static sqlite3_vfs vfs = [] {
        failing_vfs::realVfs() = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v = *failing_vfs::realVfs();
        v.zName = "wrenholt-failing";
        v.szOsFile = static_cast<int>(sizeof(failing_vfs::File)) + failing_vfs::realVfs()->szOsFile;
        v.xOpen = failing_vfs::open;
        return v;
    }();
    static const bool registered = sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    (void)registered;
}

}  // namespace wrenholt::fuzz
