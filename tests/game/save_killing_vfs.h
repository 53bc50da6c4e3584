/*
 * Wraps the system's SQLite file layer so that a chosen write ends the process. Install() copies
 * the default layer, swaps in its own Open, and registers the copy as the new default. From then
 * on Open() puts a File in front of each system file, and the functions in Methods() pass their
 * calls on to it. The counter and the kill point are shared by the whole process, so writes to
 * different files count in one sequence. Install() must run before a database is opened through
 * this layer, because Open() relies on Real().
 */
#pragma once

#include <signal.h>
#include <sqlite3.h>

// An SQLite file layer over the system's that counts every write to a file
// (a database, its log or its journal) and, at the write numbered KillAt(),
// kills the process with SIGKILL before that write happens: a power cut of
// the process, at a write of our choosing. Installed as the default layer
// in a child process only.
namespace killing_vfs {

inline sqlite3_vfs*& Real() {
    static sqlite3_vfs* real = nullptr;
    return real;
}

inline long& Writes() {
    static long writes = 0;
    return writes;
}

// 0: never.
inline long& KillAt() {
    static long killAt = 0;
    return killAt;
}

// base must stay the first member: SQLite holds a sqlite3_file pointer and reads pMethods through
// it, and RealOf() casts that same pointer back to File.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

inline sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

inline int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
inline int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return RealOf(f)->pMethods->xRead(RealOf(f), data, amount, offset);
}
inline int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // The count goes up before the test, so with KillAt() at 3 two writes reach the file and the
    // third does not. With 0 nothing matches, since the count is already 1 at the first write.
    // Truncate and Sync do not count.
    if (++Writes() == KillAt()) {
        ::raise(SIGKILL);
    }
    return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) { return RealOf(f)->pMethods->xTruncate(RealOf(f), size); }
inline int Sync(sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); }
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
inline int Lock(sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xLock(RealOf(f), lock); }
inline int Unlock(sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xUnlock(RealOf(f), lock); }
inline int CheckReservedLock(sqlite3_file* f, int* out) {
    return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
}
inline int FileControl(sqlite3_file* f, int op, void* arg) {
    return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
}
inline int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }
inline int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
    return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extend, memory);
}
inline int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
}
inline void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
inline int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** page) {
    return RealOf(f)->pMethods->xFetch(RealOf(f), offset, amount, page);
}
inline int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, page);
}

inline const sqlite3_io_methods* Methods() {
    static const sqlite3_io_methods methods = {
        .iVersion = 3,
        .xClose = Close,
        .xRead = Read,
        .xWrite = Write,
        .xTruncate = Truncate,
        .xSync = Sync,
        .xFileSize = FileSize,
        .xLock = Lock,
        .xUnlock = Unlock,
        .xCheckReservedLock = CheckReservedLock,
        .xFileControl = FileControl,
        .xSectorSize = SectorSize,
        .xDeviceCharacteristics = DeviceCharacteristics,
        .xShmMap = ShmMap,
        .xShmLock = ShmLock,
        .xShmBarrier = ShmBarrier,
        .xShmUnmap = ShmUnmap,
        .xFetch = Fetch,
        .xUnfetch = Unfetch,
    };
    return &methods;
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* wrapped = reinterpret_cast<File*>(file);
    // The system's file lives right behind the wrapper in the same block, which SQLite allocates
    // by szOsFile.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    const int result = Real()->xOpen(Real(), name, wrapped->real, flags, outFlags);
    // SQLite calls xClose after a failed open too if pMethods is set, so the wrapper mirrors the
    // system's choice: null stays null, and anything else is closed through Close().
    wrapped->base.pMethods = wrapped->real->pMethods != nullptr ? Methods() : nullptr;
    return result;
}

// Makes the counting layer the default one; writes count from 0.
inline void Install(const long killAt) {
    // Static because SQLite keeps the pointer after registration.
    static sqlite3_vfs vfs;
    // Must be looked up before the registration below; afterwards the default is this layer, and
    // Open() would call itself.
    Real() = sqlite3_vfs_find(nullptr);
    vfs = *Real();
    vfs.zName = "killing";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
    vfs.xOpen = Open;
    Writes() = 0;
    KillAt() = killAt;
    sqlite3_vfs_register(&vfs, 1);
}

}  // namespace killing_vfs
